/*
 * Pins the reading and writing of single settings down to exact bytes: a test puts a whole file in
 * the fixture's fresh folder, calls the profile functions on it, then compares the value returned
 * or the file left behind. The tables of readings and of changes run their rows one after another
 * on the same path, so each row first puts the file into its own starting state, and a trace names
 * the row that fails. The other tests cover refused and failed writes, permissions, the memory a
 * huge file takes, and the listing of a section.
 */
#include "platform/ini/private_profile.h"

#include "tests/platform/ini/child_run.h"
#include "tests/platform/ini/settings_file_fixture.h"
#include "tests/support/process_status.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::string_literals;

using PrivateProfileTest = SettingsFileTest;

// One file and one question put to it, asked both as text and as a number. The text and the
// expected string are std::string, not const char*, so that a row can hold a NUL byte, which would
// end a C string early.
struct ReadCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::string expectedString;  // with the default "dflt"
    int expectedInt;             // with the default 7
};

// The number is read from the value's leading sign and digits: "12abc" gives 12, "off" and a lone
// "-" give 0, and a value out of range stops at INT_MAX or INT_MIN. The default 7 stands in when
// the key is missing and also when its value is empty, quoted or not, while the string reader
// gives the default only for a missing key.
TEST_F(PrivateProfileTest, ReadsValuesAsTheWindowsFunctionsDo)
{
    // Long enough that a reader with a fixed-size buffer of a usual length would cut it short.
    const std::string huge(100'000, 'h');
    const ReadCase cases[] = {
        {"plain", "[OPTIONS]\nPlaySpeed=1000\n", "OPTIONS", "PlaySpeed", "1000", 1000},
        {"names in any case", "[options]\nplayspeed=5\n", "OPTIONS", "PlaySPEED", "5", 5},
        {"blanks trimmed", "  [ OPTIONS ]  \n\t PlaySpeed  =  42  \n", "OPTIONS", "PlaySpeed", "42", 42},
        {"leading digits", "[S]\nx=12abc\n", "S", "x", "12abc", 12},
        {"not a number", "[S]\nx=off\n", "S", "x", "off", 0},
        {"empty value", "[S]\nx=\n", "S", "x", "", 7},
        {"negative", "[S]\nx=-500\n", "S", "x", "-500", -500},
        {"plus sign", "[S]\nx=+3\n", "S", "x", "+3", 3},
        {"too big", "[S]\nx=99999999999\n", "S", "x", "99999999999", INT_MAX},
        {"too small", "[S]\nx=-99999999999\n", "S", "x", "-99999999999", INT_MIN},
        {"sign alone", "[S]\nx=-\n", "S", "x", "-", 0},
        {"double quotes", "[S]\nx=\"4 two\"\n", "S", "x", "4 two", 4},
        {"single quotes", "[S]\nx='q'\n", "S", "x", "q", 0},
        {"empty quotes", "[S]\nx=\"\"\n", "S", "x", "", 7},
        {"unbalanced quote", "[S]\nx=\"open\n", "S", "x", "\"open", 0},
        {"value holds '='", "[S]\nx=a=b\n", "S", "x", "a=b", 0},
        {"missing key", "[S]\ny=1\n", "S", "x", "dflt", 7},
        {"missing section", "[T]\nx=1\n", "S", "x", "dflt", 7},
        {"key of the next section", "[S]\n[T]\nx=1\n", "S", "x", "dflt", 7},
        {"entry before any section", "x=1\n[S]\n", "S", "x", "dflt", 7},
        {"line without '=' is no key", "[S]\nSoundFile\n", "S", "SoundFile", "dflt", 7},
        {"key after a line of its name without '='", "[S]\nx\nx=5\n", "S", "x", "5", 5},
        {"comment is no entry", "[S]\n;x=1\n", "S", ";x", "dflt", 7},
        {"first entry wins", "[S]\nx=1\nx=2\n", "S", "x", "1", 1},
        {"first section wins", "[S]\nx=1\n[s]\nx=2\ny=3\n", "S", "y", "dflt", 7},
        {"CRLF lines", "[S]\r\nx=8\r\n", "S", "x", "8", 8},
        {"CR lines", "[S]\rx=8\ry=2\r", "S", "x", "8", 8},
        {"CR CR LF: a line and an empty one", "[S]\r\r\nx=8\r\r\n", "S", "x", "8", 8},
        {"lone CR inside a line ends it", "[T]\nx=1\r[S]\nx=3\n", "S", "x", "3", 3},
        {"no final line end", "[S]\nx=9", "S", "x", "9", 9},
        {"junk lines around", "[S]\n\x01\x02garbage\n]]][[\n=\nx=5\n", "S", "x", "5", 5},
        {"header without ']' is junk", "[S]\n[T\nx=6\n", "S", "x", "6", 6},
        {"NUL inside a value", "[S]\nx=5\0junk\n"s, "S", "x", "5\0junk"s, 5},
        {"huge value", "[S]\nx=" + huge + "\n", "S", "x", huge, 0},
        {"byte-order mark before the first section", "\xEF\xBB\xBF[S]\nx=3\n", "S", "x", "3", 3},
        {"names asked with blanks", "[S]\nx=4\n", " S\t", "  x ", "4", 4},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(c.text);
        // The defaults "dflt" and 7 are expected only in rows where no value is found or the
        // number is empty, so a default returned by mistake shows up as a mismatch in the other
        // rows.
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", File()), c.expectedString);
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, 7, File()), c.expectedInt);
    }
}

// The check for the file comes last, so that it covers all three readers. A default of -3 must
// come back as it is, sign included.
TEST_F(PrivateProfileTest, MissingFileGivesDefaultsAndReadingCreatesNothing)
{
    EXPECT_EQ(GetPrivateProfileString("S", "x", "dflt", File()), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("S", "x", -3, File()), -3);
    EXPECT_TRUE(GetPrivateProfileSection("S", File()).empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// One change to one key, with the complete file before and after it, so that a byte altered
// anywhere else fails the row too.
struct WriteCase {
    const char* what;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// A replaced line keeps its own line end and the key's spelling, but loses the blanks around name
// and value: "  K = 1 " becomes "K=2". An added line goes right after the section's last entry,
// ahead of comments and blank lines that follow it, and takes the file's first line end. In
// "[S]\r\r\na=1\r\r\n" that is a lone CR, since the CR LF after it counts as an empty line, so
// "b=2\r" goes in between "a=1\r" and "\r\n".
TEST_F(PrivateProfileTest, WritesChangeOneLineAndKeepTheRest)
{
    const WriteCase cases[] = {
        {"first write creates the file", nullptr, "S", "k", "v", "[S]\nk=v\n"},
        {"replace a value", "[S]\nk=1\n", "S", "k", "2", "[S]\nk=2\n"},
        {"names in any case, spelling kept", "[s]\n  K = 1 \n", "S", "k", "2", "[s]\nK=2\n"},
        {"new key after the section's last key", "; top\n[S]\na=1\n; about T\n\n[T]\nb=2\n", "S", "c", "3",
         "; top\n[S]\na=1\nc=3\n; about T\n\n[T]\nb=2\n"},
        {"new key in an empty section", "[S]\n; note\n", "S", "a", "1", "[S]\na=1\n; note\n"},
        {"new section at the end", "[S]\na=1\n", "T", "b", "2", "[S]\na=1\n[T]\nb=2\n"},
        {"no final line end", "[S]\na=1", "S", "b", "2", "[S]\na=1\nb=2\n"},
        {"CRLF file stays CRLF", "[S]\r\na=1\r\n", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
        {"CR file: replace", "[S]\ra=1\rb=2\r", "S", "a", "3", "[S]\ra=3\rb=2\r"},
        {"CR file stays CR", "[S]\ra=1\r[T]\r", "S", "b", "2", "[S]\ra=1\rb=2\r[T]\r"},
        {"CR file without a final line end", "[S]\ra=1", "S", "b", "2", "[S]\ra=1\rb=2\r"},
        {"CR CR LF kept", "[S]\r\r\na=1\r\r\n", "S", "a", "2", "[S]\r\r\na=2\r\r\n"},
        {"added line takes the first line end", "[S]\r\r\na=1\r\r\n", "S", "b", "2", "[S]\r\r\na=1\rb=2\r\r\n"},
        // A lone CR before the LF of an empty line would make one CR LF of the two.
        {"added line before an empty LF line ends with CR LF, not CR", "[S]\ra=1\n\n", "S", "b", "2",
         "[S]\ra=1\nb=2\r\n\n"},
        // A line of the key's name without '=' is the key's line for a write, as for Windows' reader.
        {"line without '=' becomes the key", "[S]\nSoundFile\na=1\n", "S", "SoundFile", "x.wav",
         "[S]\nSoundFile=x.wav\na=1\n"},
        {"line without '=' keeps its spelling and line end", "[S]\r\na=1\r\n Lobby \r\n; end\r\n", "S", "lobby", "2",
         "[S]\r\na=1\r\nLobby=2\r\n; end\r\n"},
        {"the first line of the name is the one replaced", "[S]\na=1\nA\n", "S", "a", "2", "[S]\na=2\nA\n"},
        {"junk and lines without '=' survive", "x\n[S]\nLobby\n\x01junk\na=1\n", "S", "a", "9",
         "x\n[S]\nLobby\n\x01junk\na=9\n"},
        {"empty value", "[S]\na=1\n", "S", "a", "", "[S]\na=\n"},
        {"byte-order mark kept, section not doubled", "\xEF\xBB\xBF[S]\na=1\n", "S", "a", "2",
         "\xEF\xBB\xBF[S]\na=2\n"},
        {"byte-order mark alone", "\xEF\xBB\xBF", "S", "a", "1", "\xEF\xBB\xBF[S]\na=1\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the previous row's result, so that a row without a starting text really
        // begins with no file.
        std::filesystem::remove(File());
        if (c.before != nullptr) {
            WriteText(c.before);
        }
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, File()));
        EXPECT_EQ(Text(), c.after);
        // Reading back through the public reader shows that the written line is found again; for
        // the empty value the result must be "" and not "dflt", as the key is there.
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", File()), c.value);
    }
}

// Each of these names or values would read back as something else. A value "1\n[T]" would start a
// new section, a key ";a" would make a comment, and a key "a=b" with the value 1 would give the
// line "a=b=1", which reads as key "a" with the value "b=1".
TEST_F(PrivateProfileTest, RefusesWritesThatWouldBreakTheFile)
{
    const std::string before = "[S]\na=1\n";
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "a", "1\n[T]"}, {"S", "a", "1\r2"}, {"S", "", "1"},   {"S", "  ", "1"},   {"S", "a=b", "1"},
        {"S", "[a", "1"},     {"S", ";a", "1"},   {"S]", "a", "1"}, {"S\nT", "a", "1"},
    };
    // Written once for all rows: a refused write must leave these bytes alone, so every row starts
    // from the same file.
    WriteText(before);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "/" + c.value);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, File()));
        EXPECT_EQ(Text(), before);
    }
}

TEST_F(PrivateProfileTest, WriteLeavesNoTemporaryFileAndKeepsPermissions)
{
    WriteText("[S]\na=1\n");
    // Set after the file is made, so that the save itself has to carry these permissions over to
    // whatever file stands there afterwards.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(WritePrivateProfileString("S", "a", "2", File()));
    EXPECT_EQ(std::filesystem::status(File()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The fixture's folder held only the settings file, so a count of 1 means that the save left
    // nothing beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(PrivateProfileTest, FailedWriteReportsFailureAndChangesNothing)
{
    // The parent folder is missing, and a write must fail rather than make it.
    const std::filesystem::path inMissingFolder = m_dir.Path() / "missing" / "settings.ini";
    EXPECT_FALSE(WritePrivateProfileString("S", "a", "1", inMissingFolder));
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder.parent_path()));

    // A refused write to a file that is not there leaves no file behind.
    EXPECT_FALSE(WritePrivateProfileString("S", "a", "1\n[T]", File()));
    EXPECT_FALSE(std::filesystem::exists(File()));

    // A path that exists but cannot be read as a file is never replaced.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(WritePrivateProfileString("S", "a", "1", File()));
    // The folder must still be there as a folder: a save that moved a new file over the path or
    // removed what it found would fail here.
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

#if defined(__SANITIZE_ADDRESS__)
// A constant instead of a condition around the test, so that the test is compiled in either build
// and reports itself as skipped.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A damaged file of ten megabytes of empty lines: reading a key from it takes memory in
// proportion to the file, not to its ten million lines, so it cannot exhaust the memory at start.
TEST_F(PrivateProfileTest, ReadingAFileOfMillionsOfLinesTakesAFewTimesItsSize)
{
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer maps far more address space than any limit here allows";
    }
    constexpr std::size_t kFileBytes = 10u << 20;
    const std::string tail = "[OPTIONS]\nPlaySpeed=1500\n";
    // The key stands on the very last line, behind 10,485,735 empty ones (10,485,760 bytes less
    // the 25 of the tail), so the reader has to get past all of them to find it.
    WriteText(std::string(kFileBytes - tail.size(), '\n') + tail);

    // Allows what the process has mapped already plus 160 MiB, sixteen times the file. That is
    // about 16 bytes for each line, so a reader that kept even one 32-byte string object per line
    // would need some 320 MiB and fail.
    const auto limitAddressSpace = [] {
        const std::optional<long> mappedKilobytes = test_support::ProcessStatusKilobytes(::getpid(), "VmSize");
        const rlim_t limit = static_cast<rlim_t>(mappedKilobytes.value_or(0)) * 1024 + 16 * kFileBytes;
        const rlimit bound{limit, limit};
        // If the mapped size is unknown, the 0 used above must not become a limit: the test for it
        // comes first, so setrlimit is not called and the preparation reports failure.
        return mappedKilobytes && ::setrlimit(RLIMIT_AS, &bound) == 0;
    };
    // The default 0 differs from the stored 1500, so a failed read cannot pass for a good one.
    const auto readKey = [&] { return GetPrivateProfileInt("OPTIONS", "PlaySpeed", 0, File()) == 1500; };
    // The limit is lowered in a child because it binds a whole process: set here, with the hard
    // limit lowered too, it would hold for the tests that run afterwards.
    EXPECT_EQ(test_support::RunInChild(limitAddressSpace, readKey), test_support::ChildRun::kDone);
}

// An entry is split at its first '=' and trimmed, so "Main Room = page?a=b" gives "Main Room" and
// "page?a=b". The comment and the empty line are left out, "=orphan" is listed with an empty name,
// and the next header ends the list, so "z=1" is not in it.
TEST_F(PrivateProfileTest, SectionListsEntriesInFileOrder)
{
    // A line without '=' is no key (reading "Lobby" gives the default) but is listed as an entry.
    const std::vector<IniEntry> expected = {{"Main Room", "page?a=b"}, {"Lobby", ""}, {"", "orphan"}};
    // The same lines are joined with each kind of line end in turn and must give the same list.
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(lineEnd == "\r" ? "CR" : lineEnd == "\n" ? "LF" : "CR LF");
        const std::string lines[] = {"[PlazaRooms]", "; rooms", "Main Room = page?a=b", "", "Lobby", "=orphan",
                                     "[Other]",      "z=1"};
        std::string text;
        for (const std::string& line : lines) {
            text += line + lineEnd;
        }
        WriteText(text);
        EXPECT_EQ(GetPrivateProfileSection("plazarooms", File()), expected);
        EXPECT_TRUE(GetPrivateProfileSection("Missing", File()).empty());
        // Blanks around the section name asked for are ignored, as its case was above.
        EXPECT_EQ(GetPrivateProfileSection(" PlazaRooms ", File()), expected);
    }
}

}  // namespace
}  // namespace platform
