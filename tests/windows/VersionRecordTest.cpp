// The version record that Windows shows in the executable's properties, read back with the
// version API from this program's own file, into which the build compiled the program's
// resource script.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The whole record of this program's own file.
const std::vector<unsigned char>& OwnRecord()
{
    static const std::vector<unsigned char> record = [] {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        if (length == 0 || length == MAX_PATH)
            return std::vector<unsigned char>();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
        std::vector<unsigned char> bytes(size);
        if (size == 0 || !GetFileVersionInfoW(path, 0, size, bytes.data()))
            return std::vector<unsigned char>();
        return bytes;
    }();
    return record;
}

// One entry of the record by its path, e.g. L"\\VarFileInfo\\Translation"; empty if absent.
std::basic_string_view<unsigned char> Entry(const wchar_t* path)
{
    void* data = nullptr;
    UINT size = 0;
    auto* record = const_cast<unsigned char*>(OwnRecord().data());
    if (OwnRecord().empty() || !VerQueryValueW(record, path, &data, &size) || data == nullptr)
        return {};
    return {static_cast<const unsigned char*>(data), size};
}

TEST(VersionRecord, FileAndProductVersionAre2200)
{
    const auto fixed = Entry(L"\\");
    ASSERT_EQ(fixed.size(), sizeof(VS_FIXEDFILEINFO)) << "the record has no fixed part";
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, fixed.data(), sizeof info);
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(HIWORD(info.dwFileVersionMS), 2);
    EXPECT_EQ(LOWORD(info.dwFileVersionMS), 2);
    EXPECT_EQ(HIWORD(info.dwFileVersionLS), 0);
    EXPECT_EQ(LOWORD(info.dwFileVersionLS), 0);
    EXPECT_EQ(HIWORD(info.dwProductVersionMS), 2);
    EXPECT_EQ(LOWORD(info.dwProductVersionMS), 2);
    EXPECT_EQ(HIWORD(info.dwProductVersionLS), 0);
    EXPECT_EQ(LOWORD(info.dwProductVersionLS), 0);
}

TEST(VersionRecord, FlaggedAsDebugAndPreRelease)
{
    const auto fixed = Entry(L"\\");
    ASSERT_EQ(fixed.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, fixed.data(), sizeof info);
    EXPECT_EQ(info.dwFileFlags & info.dwFileFlagsMask, static_cast<DWORD>(VS_FF_DEBUG | VS_FF_PRERELEASE));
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

class VersionTexts : public testing::TestWithParam<TextField> {};

// Each text as Windows hands it out, in the block of the record's language and code page.
TEST_P(VersionTexts, ReadBackExactly)
{
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904E3\\") + GetParam().name;
    const auto entry = Entry(path.c_str());
    ASSERT_FALSE(entry.empty()) << "no such text in the record";
    // The size counts UTF-16 units, the terminating NUL included.
    const auto* text = reinterpret_cast<const wchar_t*>(entry.data());
    int length = static_cast<int>(entry.size());
    while (length > 0 && text[length - 1] == L'\0')
        --length;
    EXPECT_EQ(Utf8(text, length), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Record, VersionTexts, testing::Values(
    TextField{L"FileVersion", "2.2.1"},
    TextField{L"ProductVersion", "2.2"},
    TextField{L"Comments", "Расчет веса прокатного материала и разверток"}),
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
