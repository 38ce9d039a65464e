// The service identifiers file read key by key, and its client token kept out of the log however the file
// is broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/physics/log_capture.h"
#include "game/services/ServiceIdentifiers.h"
#include "support/temp_dir.h"

namespace {

// The cases build their files from this one value, so the test can search the log for it whole.
// Its fragments are searched for too, because a message that quotes part of the token would leak
// it as well.
constexpr const char* kToken = "Zx81Qw0Token";

// One broken file and what must come of it: the label, the exact bytes, the identifiers expected
// after loading, and pieces of text the log must hold. The identifiers are given in the order
// clientId, clientToken, adMediaId, adDefaultRewardPosId; {} expects the defaults throughout.
struct BrokenFile {
    const char* what;
    std::string text;
    ServiceIdentifiers read;
    std::vector<std::string> logged;
};

// Test names show the case, not the struct's bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.what; }

// Adds the quotes but escapes nothing, so it suits text without quotes, backslashes or control
// characters.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Gives each case its own folder, made before the test body and removed with its contents
// afterwards.
class ServiceIdentifiersFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    ServiceIdentifiersFile() : dir_(testing_support::makeTempDir("lookout-services")) {}
    ~ServiceIdentifiersFile() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

}  // namespace

TEST_P(ServiceIdentifiersFile, KeepsEveryKeyThatReadsAndLogsNoValue) {
    const BrokenFile& c = GetParam();
    const std::string file = (dir_ / "services.json").string();
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // load() opens it. Binary mode keeps line ends as written, which the expected line and column
    // numbers rely on.
    std::ofstream(file, std::ios::binary) << c.text;
    testing_support::LogCapture log;
    const ServiceIdentifiers ids = ServiceIdentifiers::load(file);

    EXPECT_EQ(ids.clientId, c.read.clientId);
    EXPECT_EQ(ids.clientToken, c.read.clientToken);
    EXPECT_EQ(ids.adMediaId, c.read.adMediaId);
    EXPECT_EQ(ids.adDefaultRewardPosId, c.read.adDefaultRewardPosId);
    EXPECT_NE(log.text().find(file), std::string::npos) << log.text();
    for (const std::string& part : c.logged) EXPECT_NE(log.text().find(part), std::string::npos) << part << " in " << log.text();
    // "Qw0" also catches the first value of the repeated token, "Qw0-first", which does not
    // contain the whole token.
    for (const char* secret : {kToken, "Zx81", "Qw0"}) EXPECT_EQ(log.text().find(secret), std::string::npos) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServiceIdentifiersFile,
    ::testing::Values(
        BrokenFile{"a wrong type beside the token",
                   R"({"clientId": 7, "clientToken": )" + quoted(kToken) +
                       R"(, "adMediaId": "1000482917", "adDefaultRewardPosId": "1000482917000001"})",
                   {"", kToken, "1000482917", "1000482917000001"},
                   {"\"clientId\" should be a string but is number"}},
        BrokenFile{"a repeated token and a missing key",
                   R"({"clientId": "q7k2", "clientToken": "Qw0-first", "clientToken": )" + quoted(kToken) +
                       R"(, "adMediaId": "1000482917"})",
                   {"q7k2", kToken, "1000482917", ""},
                   {"\"clientToken\" appears twice", "\"adDefaultRewardPosId\" is missing"}},
        BrokenFile{"a token too long a number and an identifier not valid UTF-8",
                   R"({"clientId": "q7k2", "clientToken": 1e400, "adMediaId": "10)" "\xff" R"(", )"
                   R"("adDefaultRewardPosId": "1000482917000001"})",
                   {"q7k2", "", "", "1000482917000001"},
                   {"\"clientToken\" is a number too large", "\"adMediaId\" is a string that is not valid UTF-8"}},
        // The parser's own messages quote the text they stopped in: only the place may be logged.
        BrokenFile{"a token that never ends", R"({"clientId": "q7k2", "clientToken": )" "\"" + std::string(kToken),
                   {},
                   {"not valid JSON at line 1, column 50", "using the defaults"}},
        BrokenFile{"a token that never ends after a value read as null, placed in the text as written",
                   "{\n\"adMediaId\": 1e400, \"clientToken\": \"" + std::string(kToken),
                   {},
                   {"not valid JSON at line 2, column 49"}}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return "case" + std::to_string(info.index); });
