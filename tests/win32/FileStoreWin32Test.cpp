// How writes meet a Windows file system: the read-only attribute, files other programs hold open, names
// spelled in another case, and what a file keeps across a write. Root under Wine ignores the read-only
// attribute, so the first test proves the store's own check; UnprivilegedWineTest runs the refusals
// that the platform itself decides.

#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <atomic>
#include <filesystem>
#include <sddl.h>
#include <string>
#include <thread>
#include <vector>

namespace profile::test {
namespace {

using Entries = std::vector<std::string>;

TEST(FileStoreWin32, ReadOnlyAttributeRefuses)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    ASSERT_TRUE(::SetFileAttributesW(L"Aircraft.cfg", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kRefused);
    EXPECT_EQ(::GetFileAttributesW(L"Aircraft.cfg"), DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE});
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    EXPECT_EQ(FolderEntries("."), Entries{"Aircraft.cfg"});
    ::SetFileAttributesW(L"Aircraft.cfg", FILE_ATTRIBUTE_NORMAL);
}

// While another program keeps the file open without letting it be deleted (as the simulator may), a
// write is refused, after a short wait, and changes nothing; once it lets go, the same write goes through.
TEST(FileStoreWin32, FileHeldByAnotherProgram)
{
    const struct {
        const char* name;
        DWORD access;
        DWORD share;
        std::int32_t reads;
    } rows[] = {
        {"reading, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 100},
        {"reading, sharing reading only", GENERIC_READ, FILE_SHARE_READ, 100},
        {"writing, sharing nothing: reads give the default too", GENERIC_READ | GENERIC_WRITE, 0, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", kOriginal);
        const HANDLE other = ::CreateFileW(L"Aircraft.cfg", row.access, row.share, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        {
            const BriefWriterWaits brief;
            EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kRefused);
        }
        EXPECT_EQ(IniFile(".\\Aircraft.cfg").ReadInteger("WEIGHT_AND_BALANCE", "empty_weight", -1), row.reads);
        EXPECT_EQ(FolderEntries("."), Entries{"Aircraft.cfg"});
        ::CloseHandle(other);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
    }
}

// A file that another program keeps refuses the write of both files: the own file, made ready before it,
// is not written either. Once the program lets go, both are.
TEST(FileStoreWin32, AFileHeldElsewhereRefusesBothFiles)
{
    ScratchFolder folder;
    const std::string own = "[settings]\r\npassengers=1\r\n";
    WriteBytes("Ballastra.cfg", own);
    WriteBytes("Aircraft.cfg", kOriginal);
    const IniEntry ownEntries[] = {{"settings", "passengers", "43"}};
    const IniEntry aircraftEntries[] = {{"WEIGHT_AND_BALANCE", "empty_weight", "43308"}};
    const IniFile ownFile(".\\Ballastra.cfg");
    const IniFile aircraftFile(".\\Aircraft.cfg");
    const IniFileEntries files[] = {{ownFile, ownEntries}, {aircraftFile, aircraftEntries}};
    const HANDLE other = ::CreateFileW(L"Aircraft.cfg", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    {
        const BriefWriterWaits brief;
        try {
            WriteFiles(files);
            ADD_FAILURE() << "the held file must refuse";
        } catch (const WriteError& e) {
            EXPECT_STREQ(e.what(), "Unable to write to .\\Aircraft.cfg");
        }
    }
    ::CloseHandle(other);
    EXPECT_EQ(ReadBytes("Ballastra.cfg"), own);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    EXPECT_EQ(FolderEntries("."), (Entries{"Aircraft.cfg", "Ballastra.cfg"}));

    WriteFiles(files);
    EXPECT_EQ(ReadBytes("Ballastra.cfg"), "[settings]\r\npassengers=43\r\n");
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
    EXPECT_EQ(FolderEntries("."), (Entries{"Aircraft.cfg", "Ballastra.cfg"}));
}

// Readers hold the file for a moment, and no file can be renamed over while anyone has it open: a write
// waits for them instead of failing.
TEST(FileStoreWin32, WaitsForReadersThatLetGo)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    {
        SCOPED_TRACE("one reader, for a fifth of a second");
        const HANDLE reader =
            ::CreateFileW(L"Aircraft.cfg", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        std::thread letGo([reader] {
            ::Sleep(200);
            ::CloseHandle(reader);
        });
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
        letGo.join();
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
    }
    {
        SCOPED_TRACE("another copy of the program reading all the time");
        std::atomic<bool> done{false};
        std::thread reading([&] {
            while (!done) {
                IniFile(".\\Aircraft.cfg").ReadInteger("WEIGHT_AND_BALANCE", "empty_weight", 0);
                ::Sleep(1);
            }
        });
        int written = 0;
        for (int round = 0; round < 20; ++round)
            written += WriteEmptyWeight(".\\Aircraft.cfg", round) == kWritten;
        done = true;
        reading.join();
        EXPECT_EQ(written, 20);
    }
    EXPECT_EQ(FolderEntries("."), Entries{"Aircraft.cfg"});
}

// The folder matches names in any case: the file keeps the name it has, and no second file appears.
TEST(FileStoreWin32, NamesInAnotherCase)
{
    ScratchFolder folder;
    std::filesystem::create_directory("SUB");
    WriteBytes("SUB/AIRCRAFT.CFG", kOriginal);
    EXPECT_EQ(WriteEmptyWeight(".\\sub\\Aircraft.cfg"), kWritten);
    EXPECT_EQ(FolderEntries("."), Entries{"SUB"});
    EXPECT_EQ(FolderEntries("SUB"), Entries{"AIRCRAFT.CFG"});
    EXPECT_EQ(ReadBytes("SUB/AIRCRAFT.CFG"), kUpdated);
    EXPECT_EQ(IniFile(".\\Sub\\aircraft.CFG").ReadInteger("weight_and_balance", "EMPTY_WEIGHT", -1), 43308);

    // A new file takes the name as the program spells it.
    EXPECT_EQ(WriteEmptyWeight(".\\sub\\Ballastra.cfg"), kWritten);
    EXPECT_EQ(FolderEntries("SUB"), (Entries{"AIRCRAFT.CFG", "Ballastra.cfg"}));
}

// The file's access rules in their text form.
std::wstring AccessRules(const wchar_t* path)
{
    PSECURITY_DESCRIPTOR security = nullptr;
    if (::GetNamedSecurityInfoW(path, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr,
                                &security)
        != ERROR_SUCCESS)
        return L"unreadable";
    wchar_t* text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(security, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text,
                                                           nullptr);
    std::wstring rules = text ? text : L"none";
    ::LocalFree(text);
    ::LocalFree(security);
    return rules;
}

bool SetAccessRules(const wchar_t* path, const wchar_t* rules)
{
    PSECURITY_DESCRIPTOR security = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(rules, SDDL_REVISION_1, &security, nullptr))
        return false;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    const bool set = ::GetSecurityDescriptorDacl(security, &present, &dacl, &defaulted)
                     && ::SetNamedSecurityInfoW(const_cast<wchar_t*>(path), SE_FILE_OBJECT,
                                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                                nullptr, nullptr, dacl, nullptr)
                            == ERROR_SUCCESS;
    ::LocalFree(security);
    return set;
}

// A write replaces the bytes only: the attributes a user may set stay the file's. The archive attribute
// marks a file changed since its last backup, so a write sets it.
TEST(FileStoreWin32, KeepsAttributes)
{
    for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE}, DWORD{FILE_ATTRIBUTE_SYSTEM},
                                   DWORD{FILE_ATTRIBUTE_NOT_CONTENT_INDEXED}, DWORD{FILE_ATTRIBUTE_NORMAL}}) {
        SCOPED_TRACE(attributes);
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", kOriginal);
        ASSERT_TRUE(::SetFileAttributesW(L"Aircraft.cfg", attributes));
        const DWORD before = ::GetFileAttributesW(L"Aircraft.cfg") & ~DWORD{FILE_ATTRIBUTE_NORMAL};
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
        EXPECT_EQ(::GetFileAttributesW(L"Aircraft.cfg") & ~DWORD{FILE_ATTRIBUTE_NORMAL},
                  before | FILE_ATTRIBUTE_ARCHIVE);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
        EXPECT_EQ(FolderEntries("."), Entries{"Aircraft.cfg"});
    }
}

// Access rules of the file's own, cut off from its folder's, stay the file's; rules it inherits from its
// folder, the new file inherits as well.
TEST(FileStoreWin32, KeepsItsOwnAccessRules)
{
    for (const wchar_t* rules : {L"D:P(A;;FA;;;WD)", L"D:P(A;;FA;;;OW)(A;;FR;;;WD)", L"D:P(A;;FA;;;OW)"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(rules)));
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", kOriginal);
        ASSERT_TRUE(SetAccessRules(L"Aircraft.cfg", rules));
        const std::wstring before = AccessRules(L"Aircraft.cfg");
        if (!before.starts_with(L"D:P"))
            GTEST_SKIP() << "the platform keeps no access rules of a file's own (Wine maps them onto Linux "
                            "permission bits)";
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
        EXPECT_EQ(AccessRules(L"Aircraft.cfg"), before);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
    }
}

}  // namespace
}  // namespace profile::test
