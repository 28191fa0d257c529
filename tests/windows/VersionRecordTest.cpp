// The version record that Windows shows in the executable's properties, and the manifest it
// reads as the program starts, read back from this program's own file, into which the build
// compiled the program's resource script; and the installer's record beside the program's.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <cwchar>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The whole version record of a file; empty where it has none.
std::vector<unsigned char> RecordOf(const wchar_t* path)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<unsigned char> bytes(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, bytes.data()))
        return std::vector<unsigned char>();
    return bytes;
}

// The record of this program's own file.
const std::vector<unsigned char>& OwnRecord()
{
    static const std::vector<unsigned char> record = [] {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        if (length == 0 || length == MAX_PATH)
            return std::vector<unsigned char>();
        return RecordOf(path);
    }();
    return record;
}

// One entry of a record by its path, e.g. L"\\VarFileInfo\\Translation"; empty if absent.
std::basic_string_view<unsigned char> Entry(const std::vector<unsigned char>& record, const wchar_t* path)
{
    void* data = nullptr;
    UINT size = 0;
    if (record.empty() || !VerQueryValueW(record.data(), path, &data, &size) || data == nullptr)
        return {};
    return {static_cast<const unsigned char*>(data), size};
}

std::basic_string_view<unsigned char> Entry(const wchar_t* path)
{
    return Entry(OwnRecord(), path);
}

// The binary versions as "major.minor.patch", the fourth part zero.
std::string Dotted(DWORD high, DWORD low)
{
    EXPECT_EQ(LOWORD(low), 0) << "the fourth part of a version";
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low));
}

VS_FIXEDFILEINFO FixedPart(const std::basic_string_view<unsigned char>& fixed)
{
    VS_FIXEDFILEINFO info{};
    EXPECT_EQ(fixed.size(), sizeof(VS_FIXEDFILEINFO)) << "the record has no fixed part";
    if (fixed.size() == sizeof info)
        std::memcpy(&info, fixed.data(), sizeof info);
    return info;
}

TEST(VersionRecord, FileAndProductVersionAreTheProjects)
{
    const VS_FIXEDFILEINFO info = FixedPart(Entry(L"\\"));
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(Dotted(info.dwFileVersionMS, info.dwFileVersionLS), GIBOMER_VERSION);
    EXPECT_EQ(Dotted(info.dwProductVersionMS, info.dwProductVersionLS), GIBOMER_VERSION);
}

// A release: neither a debug nor a pre-release build, nor patched or private.
TEST(VersionRecord, FlaggedAsARelease)
{
    const VS_FIXEDFILEINFO info = FixedPart(Entry(L"\\"));
    EXPECT_EQ(info.dwFileFlagsMask, static_cast<DWORD>(VS_FFI_FILEFLAGSMASK));
    EXPECT_EQ(info.dwFileFlags & info.dwFileFlagsMask, 0u);
    EXPECT_EQ(info.dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionRecord, RussianWithCodePage1251)
{
    const auto translation = Entry(L"\\VarFileInfo\\Translation");
    ASSERT_EQ(translation.size(), 2 * sizeof(WORD)) << "one language and code page";
    WORD pair[2];
    std::memcpy(pair, translation.data(), sizeof pair);
    EXPECT_EQ(pair[0], 0x0419) << "Russian";
    EXPECT_EQ(pair[1], 1251) << "Cyrillic code page";
}

struct TextField {
    const wchar_t* name;
    const char* text; // UTF-8
};

void PrintTo(const TextField& field, std::ostream* out)
{
    const std::wstring name = field.name;
    *out << std::string(name.begin(), name.end());
}

// Windows' UTF-16 as UTF-8, for comparing and for showing in a failure.
std::string Utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// A text of a record as Windows hands it out, in the block of the record's first language and
// code page; nullopt if absent.
std::optional<std::string> Text(const std::vector<unsigned char>& record, const wchar_t* name)
{
    const auto translation = Entry(record, L"\\VarFileInfo\\Translation");
    if (translation.size() < 2 * sizeof(WORD))
        return std::nullopt;
    WORD pair[2];
    std::memcpy(pair, translation.data(), sizeof pair);
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", pair[0], pair[1]);
    const auto entry = Entry(record, (std::wstring(block) + name).c_str());
    if (entry.empty())
        return std::nullopt;
    // The size counts UTF-16 units, the terminating NUL included.
    const auto* text = reinterpret_cast<const wchar_t*>(entry.data());
    int length = static_cast<int>(entry.size());
    while (length > 0 && text[length - 1] == L'\0')
        --length;
    return Utf8(text, length);
}

class VersionTexts : public testing::TestWithParam<TextField> {};

// Each text as Windows hands it out, in the block of the record's language and code page.
TEST_P(VersionTexts, ReadBackExactly)
{
    const auto text = Text(OwnRecord(), GetParam().name);
    ASSERT_TRUE(text.has_value()) << "no such text in the record";
    EXPECT_EQ(*text, GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Record, VersionTexts, testing::Values(
    TextField{L"FileVersion", GIBOMER_VERSION},
    TextField{L"ProductVersion", GIBOMER_VERSION},
    TextField{L"Comments", "Расчет веса прокатного материала и разверток"},
    TextField{L"ProductName", "Гибомер"},
    TextField{L"FileDescription", "Гибомер"},
    TextField{L"CompanyName", "Разработчики Гибомера"},
    TextField{L"LegalCopyright", "© 2026 Разработчики Гибомера"},
    TextField{L"OriginalFilename", "gibomer.exe"}),
    [](const auto& row) {
        const std::wstring name = row.param.name;
        return std::string(name.begin(), name.end());
    });
// clang-format on

} // namespace

// The program icon's sizes, as the icon group of the executable lists them: the desktop takes
// the one it needs (16 px in a title bar, 48 px among large icons at 150 %, 256 px in Explorer)
// instead of stretching another.
TEST(ProgramIcon, HoldsEverySizeTheBuildDrew)
{
    const HMODULE self = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(self, L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const unsigned char*>(LockResource(LoadResource(self, found)));
    ASSERT_NE(group, nullptr);
    // The directory: reserved, type and count (16 bits each), then 14 bytes an entry, the
    // width and height first (256 written as 0).
    const int count = group[4] | group[5] << 8;
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = group + 6 + 14 * i;
        EXPECT_EQ(entry[0], entry[1]) << "entry " << i << " is not square";
        sizes.push_back(entry[0] == 0 ? 256 : entry[0]);
    }
    EXPECT_EQ(sizes, (std::vector<int>{GIBOMER_ICON_SIZES}));
}

namespace {

// The manifest of a module (RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID); empty if none.
std::string ManifestOf(HMODULE module)
{
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (found == nullptr)
        return {};
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return data == nullptr ? std::string() : std::string(data, SizeofResource(module, found));
}

// The manifest compiled in beside the record.
std::string OwnManifest()
{
    return ManifestOf(GetModuleHandleW(nullptr));
}

struct ManifestPart {
    const char* name;
    const char* text;
};

void PrintTo(const ManifestPart& part, std::ostream* out)
{
    *out << part.name;
}

class Manifest : public testing::TestWithParam<ManifestPart> {};

TEST_P(Manifest, Declares)
{
    EXPECT_NE(OwnManifest().find(GetParam().text), std::string::npos) << OwnManifest();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Program, Manifest, testing::Values(
    ManifestPart{"StartedAsInvoker", R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"},
    ManifestPart{"Windows7", R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)"},
    ManifestPart{"Windows8", R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)"},
    ManifestPart{"Windows81", R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)"},
    ManifestPart{"Windows10And11", R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)"},
    ManifestPart{"PerMonitorV2", R"(WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>)"},
    ManifestPart{"PerMonitorBefore1703", R"(WindowsSettings">true/pm</dpiAware>)"},
    ManifestPart{"LongPaths", R"(WindowsSettings">true</longPathAware>)"},
    ManifestPart{"CommonControls6", R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// What Windows made of it as this program started, before any of its code ran: the settings
// of the process's activation context ...
std::optional<std::wstring> Setting(const wchar_t* scheme, const wchar_t* name)
{
    wchar_t value[256];
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, nullptr, scheme, name, value, 256, &written))
        return std::nullopt;
    return std::wstring(value);
}

struct StartSetting {
    const char* name;
    const wchar_t* scheme;
    const wchar_t* setting;
    const wchar_t* value;
};

void PrintTo(const StartSetting& setting, std::ostream* out)
{
    *out << setting.name;
}

class ManifestAtStart : public testing::TestWithParam<StartSetting> {};

TEST_P(ManifestAtStart, SettingAsDeclared)
{
    EXPECT_EQ(Setting(GetParam().scheme, GetParam().setting), std::wstring(GetParam().value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Program, ManifestAtStart, testing::Values(
    StartSetting{"DpiAwareness", L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
                 L"PerMonitorV2, PerMonitor"},
    StartSetting{"DpiAware", L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
    StartSetting{"LongPathAware", L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"longPathAware", L"true"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// ... and its common controls, the message box's buttons among them, come from the
// side-by-side assembly of version 6, not from the system folder's version 5.
TEST(ManifestAtStart, CommonControlsOfVersion6)
{
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(controls, path, MAX_PATH);
    ASSERT_GT(length, 0u);
    std::string file = Utf8(path, static_cast<int>(length));
    for (char& c : file)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(file.find("\\winsxs\\"), std::string::npos) << file;
    EXPECT_NE(file.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << file;
}

// The installer's record (GIBOMER_INSTALLER names its file): the program's version, binary and
// text, and the same publisher.
TEST(InstallerRecord, TheProgramsVersionAndPublisher)
{
    const wchar_t* installer = _wgetenv(L"GIBOMER_INSTALLER");
    if (installer == nullptr)
        GTEST_SKIP() << "GIBOMER_INSTALLER names no installer";
    const std::vector<unsigned char> record = RecordOf(installer);
    ASSERT_FALSE(record.empty()) << "the installer has no version record";
    const VS_FIXEDFILEINFO info = FixedPart(Entry(record, L"\\"));
    EXPECT_EQ(Dotted(info.dwFileVersionMS, info.dwFileVersionLS), GIBOMER_VERSION);
    EXPECT_EQ(Dotted(info.dwProductVersionMS, info.dwProductVersionLS), GIBOMER_VERSION);
    EXPECT_EQ(info.dwFileFlags & info.dwFileFlagsMask, 0u);
    EXPECT_EQ(Text(record, L"FileVersion"), GIBOMER_VERSION);
    EXPECT_EQ(Text(record, L"ProductVersion"), GIBOMER_VERSION);
    for (const wchar_t* name : {L"ProductName", L"CompanyName", L"LegalCopyright"}) {
        const std::string shown = Utf8(name, static_cast<int>(std::wcslen(name)));
        ASSERT_TRUE(Text(record, name).has_value()) << "no " << shown;
        EXPECT_EQ(Text(record, name), Text(OwnRecord(), name)) << shown;
    }
}

// The installer asks for no rights as it starts: a per-user install needs none, and an
// all-users one starts the installer anew elevated.
TEST(InstallerRecord, StartedAsInvoker)
{
    const wchar_t* installer = _wgetenv(L"GIBOMER_INSTALLER");
    if (installer == nullptr)
        GTEST_SKIP() << "GIBOMER_INSTALLER names no installer";
    const HMODULE module =
        LoadLibraryExW(installer, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const std::string manifest = ManifestOf(module);
    FreeLibrary(module);
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker")"), std::string::npos) << manifest;
}

} // namespace
