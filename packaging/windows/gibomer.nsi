; The installer of Гибомер for Windows: a Russian wizard that installs the staged program
; for all users (Program Files, with administrator rights) or for the current user alone
; (the user's own programs folder, no rights asked), a Start-menu entry, and an uninstaller
; registered in "Apps & features". One install a machine: an install finds an earlier one,
; in either mode, and updates it (a per-user one is replaced by an all-users one; a per-user
; install beside an all-users one is refused, with the way to remove that one first).
;
; Command line, as deployment tools use it:
;   gibomer-VERSION-setup.exe /S [/AllUsers | /CurrentUser] [/D=C:\Folder]
;   uninstall.exe /S [/AllUsers | /CurrentUser]
; /S is silent; /AllUsers or /CurrentUser chooses the mode without asking (without either: the
; mode of an earlier install, else all users where the installer runs with administrator
; rights and the current user otherwise); /D= (last, without quotes) is the folder.
; Exit status 0 on success, 2 where the installer refused or was cancelled.
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.2.1 -DSTAGE=<staged folder> -DFILES=<installed-files.nsh>
;            -DOUTFILE=<setup.exe> -DICON=<gibomer.ico> -DPUBLISHER=<...> -DCOPYRIGHT=<...> gibomer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' own times are left out, so that two builds give the same installer.
SetDateSave off
ManifestDPIAware true
ManifestSupportedOS all
; -DSIGN=<sign.sh> -DSIGN_TIME=<seconds>: the installer and the uninstaller signed as they are written.
!ifdef SIGN
  !finalize 'sh "${SIGN}" ${SIGN_TIME} "%1"' = 0
  !uninstfinalize 'sh "${SIGN}" ${SIGN_TIME} "%1"' = 0
!endif
; A per-user install needs no rights: an all-users one starts the installer anew elevated.
RequestExecutionLevel user

!define NAME "Гибомер"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gibomer"
!define START_MENU_LINK "$SMPROGRAMS\${NAME}.lnk"
!define FOLDER "Gibomer"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${NAME} ${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "OriginalFilename" "gibomer-${VERSION}-setup.exe"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include x64.nsh
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\gibomer.exe"

Var Mode ; AllUsers or CurrentUser
Var GivenDir ; the folder given with /D=, if any
Var Privileged ; 1 where the installer runs with administrator rights
Var Elevated ; 1 in the installer started anew elevated
Var AllUsersDir ; the folders of earlier installs, if any
Var PerUserDir
Var ModePage.AllUsers
Var ModePage.CurrentUser

!insertmacro MUI_PAGE_WELCOME
Page custom ModePageShow ModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The account's rights and the earlier installs, as .onInit and un.onInit both need them.
!macro READ_MACHINE
  SetRegView 64
  UserInfo::GetAccountType
  Pop $0
  StrCpy $Privileged 0
  ${If} $0 == "Admin"
    StrCpy $Privileged 1
  ${EndIf}
  ReadRegStr $AllUsersDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $PerUserDir HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${GetParameters} $1
  StrCpy $Mode ""
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $0
  ${IfNot} ${Errors}
    StrCpy $Mode AllUsers
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $0
  ${IfNot} ${Errors}
    StrCpy $Mode CurrentUser
  ${EndIf}
  StrCpy $Elevated 0
  ClearErrors
  ${GetOptions} $1 "/Elevated" $0
  ${IfNot} ${Errors}
    StrCpy $Elevated 1
  ${EndIf}
!macroend

; ELEVATE OPTIONS: this program once more with administrator rights (Windows asks for them),
; waited for; refused where it already was started so and still has none.
!macro ELEVATE OPTIONS
  ${If} $Elevated == 1
    MessageBox MB_ICONSTOP "Для установки и удаления программы ${NAME} для всех пользователей нужны права администратора." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  HideWindow
  ClearErrors
  ExecShellWait "runas" "$EXEPATH" "${OPTIONS} /Elevated"
  ${If} ${Errors}
    SetErrorLevel 2
  ${EndIf}
  Quit
!macroend

; The mode's context and, unless a folder was given, its folder: where the earlier install of
; that mode is, else the mode's default.
Function ApplyMode
  ${If} $Mode == AllUsers
    SetShellVarContext all
    StrCpy $0 $AllUsersDir
    StrCpy $1 "$PROGRAMFILES64\${FOLDER}"
  ${Else}
    SetShellVarContext current
    StrCpy $0 $PerUserDir
    GetKnownFolderPath $1 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; the user's own programs
    ${If} $1 == ""
      StrCpy $1 "$LOCALAPPDATA\Programs"
    ${EndIf}
    StrCpy $1 "$1\${FOLDER}"
  ${EndIf}
  ${If} $GivenDir != ""
    StrCpy $INSTDIR $GivenDir
  ${ElseIf} $0 != ""
    StrCpy $INSTDIR $0
  ${Else}
    StrCpy $INSTDIR $1
  ${EndIf}
FunctionEnd

; The chosen mode checked against the machine: a per-user install beside an all-users one is
; refused; an all-users one without rights starts the installer anew elevated.
Function CheckMode
  ${If} $Mode == CurrentUser
  ${AndIf} $AllUsersDir != ""
    MessageBox MB_ICONSTOP "Программа ${NAME} уже установлена для всех пользователей в папку $AllUsersDir.$\r$\n$\r$\nЧтобы обновить её, запустите установку для всех пользователей (или без ключа /CurrentUser). Чтобы установить программу только для себя, сначала удалите её: «Параметры» → «Приложения» → «${NAME}» → «Удалить», или командой$\r$\n$\"$AllUsersDir\uninstall.exe$\" /S /AllUsers" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ${If} $Mode == AllUsers
  ${AndIf} $Privileged != 1
    StrCpy $0 "/AllUsers"
    ${If} ${Silent}
      StrCpy $0 "/S $0"
    ${EndIf}
    ${If} $GivenDir != ""
      StrCpy $0 "$0 /D=$GivenDir"
    ${EndIf}
    !insertmacro ELEVATE $0
  ${EndIf}
FunctionEnd

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${NAME} работает только в 64-разрядной Windows." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ; NSIS has set $INSTDIR from /D= alone (the script names no default folder).
  StrCpy $GivenDir $INSTDIR
  !insertmacro READ_MACHINE
  ${If} $Mode == ""
    ${If} $AllUsersDir != ""
      StrCpy $Mode AllUsers
    ${ElseIf} $PerUserDir != ""
      StrCpy $Mode CurrentUser
    ${ElseIf} $Privileged == 1
      StrCpy $Mode AllUsers
    ${Else}
      StrCpy $Mode CurrentUser
    ${EndIf}
    Call ApplyMode
    ${If} ${Silent}
      Call CheckMode
    ${EndIf}
  ${Else}
    ; Chosen on the command line: no page asks, the choice is checked now.
    Call ApplyMode
    Call CheckMode
  ${EndIf}
FunctionEnd

; The page that asks for whom, unless the command line said it.
Function ModePageShow
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $0
  ${IfNot} ${Errors}
    Abort
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $0
  ${IfNot} ${Errors}
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Для кого установить" "Выберите, кто будет пользоваться программой ${NAME}."
  nsDialogs::Create 1018
  Pop $0
  ${If} $AllUsersDir != ""
    StrCpy $1 "Программа ${NAME} уже установлена для всех пользователей ($AllUsersDir): она будет обновлена."
  ${ElseIf} $PerUserDir != ""
    StrCpy $1 "Программа ${NAME} уже установлена для вас ($PerUserDir): она будет обновлена, а при установке для всех пользователей перенесена в общую папку."
  ${Else}
    StrCpy $1 "Установка для всех пользователей требует прав администратора; для себя одного — нет."
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 36u $1
  Pop $0
  ${NSD_CreateRadioButton} 15u 44u -15u 12u "Для всех пользователей этого компьютера"
  Pop $ModePage.AllUsers
  ${NSD_CreateRadioButton} 15u 62u -15u 12u "Только для меня"
  Pop $ModePage.CurrentUser
  ${If} $Mode == AllUsers
    ${NSD_Check} $ModePage.AllUsers
  ${Else}
    ${NSD_Check} $ModePage.CurrentUser
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $ModePage.AllUsers $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $Mode AllUsers
  ${Else}
    StrCpy $Mode CurrentUser
  ${EndIf}
  ${If} $Mode == CurrentUser
  ${AndIf} $AllUsersDir != ""
    MessageBox MB_ICONEXCLAMATION "Программа ${NAME} уже установлена для всех пользователей в папку $AllUsersDir. Её можно обновить; установить программу только для себя можно, сначала удалив её: «Параметры» → «Приложения» → «${NAME}» → «Удалить»."
    Abort
  ${EndIf}
  Call ApplyMode
  Call CheckMode
FunctionEnd

Function DirectoryPageLeave
  ; The folder chosen here counts as given: the mode's default no longer replaces it.
  StrCpy $GivenDir $INSTDIR
FunctionEnd

; REMOVE_EARLIER DIR MODE: the earlier install in DIR taken away by its own uninstaller,
; which removes exactly what it put there.
!macro REMOVE_EARLIER DIR MODE
  ${If} ${FileExists} "${DIR}\uninstall.exe"
    ExecWait '"${DIR}\uninstall.exe" /S /${MODE} _?=${DIR}'
    Delete "${DIR}\uninstall.exe"
    RMDir "${DIR}"
  ${EndIf}
!macroend

Section "${NAME}"
  ; An all-users install takes the place of this user's per-user one; an install into
  ; another folder than the earlier one of its mode, the place of that one.
  ${If} $Mode == AllUsers
    ${If} $PerUserDir != ""
      !insertmacro REMOVE_EARLIER $PerUserDir CurrentUser
      SetShellVarContext current
      Delete "${START_MENU_LINK}"
      DeleteRegKey HKCU "${UNINSTALL_KEY}"
      SetShellVarContext all
    ${EndIf}
    ${If} $AllUsersDir != ""
    ${AndIf} $AllUsersDir != $INSTDIR
      !insertmacro REMOVE_EARLIER $AllUsersDir AllUsers
    ${EndIf}
  ${ElseIf} $PerUserDir != ""
  ${AndIf} $PerUserDir != $INSTDIR
    !insertmacro REMOVE_EARLIER $PerUserDir CurrentUser
  ${EndIf}

  !insertmacro INSTALL_FILES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${START_MENU_LINK}" "$INSTDIR\gibomer.exe" "" "$INSTDIR\gibomer.exe" 0

  ; "Apps & features": name, version, publisher, icon, size and how to remove it.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\gibomer.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$Mode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$Mode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$Mode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  !insertmacro READ_MACHINE
  ; Without a mode on the command line: all users where their record names this folder.
  ${If} $Mode == ""
    StrCpy $Mode CurrentUser
    ${If} $AllUsersDir == $INSTDIR
      StrCpy $Mode AllUsers
    ${EndIf}
  ${EndIf}
  ${If} $Mode == AllUsers
    SetShellVarContext all
    ${If} $Privileged != 1
      StrCpy $0 "/AllUsers"
      ${If} ${Silent}
        StrCpy $0 "/S $0"
      ${EndIf}
      !insertmacro ELEVATE "$0 _?=$INSTDIR"
    ${EndIf}
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; Exactly the files the installer put, and each folder of theirs that is left empty: the
  ; user's own files beside them, and their folders, stay.
  !insertmacro UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The entry and the record, where they are this folder's.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Delete "${START_MENU_LINK}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
