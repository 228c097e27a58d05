// The manual page that the build makes against what the program says of
// itself: the same options with the same values in the same order as
// --help, and the version of --version.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
    return out;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> manual_lines()
{
    std::ifstream in(BRINEFALL_MANUAL);
    std::stringstream s;
    s << in.rdbuf();
    return lines_of(s.str());
}

// "--scale N" for each option line of --help ("  --scale N   show ...").
std::vector<std::string> help_options()
{
    static const std::regex option("^  (--[a-z][a-z-]*( [A-Z]+)?)  ");
    std::vector<std::string> found;
    std::smatch m;
    for (const std::string& line : lines_of(run("'" BRINEFALL_GAME_EXE "' --help")))
        if (std::regex_search(line, m, option)) found.push_back(m[1]);
    return found;
}

// "--scale N" for each tagged paragraph of the page's OPTIONS section
// (".TP" then ".BI \-\-scale " N"").
std::vector<std::string> manual_options()
{
    std::vector<std::string> found;
    bool in_options = false, tag_next = false;
    for (const std::string& line : manual_lines()) {
        if (line.rfind(".SH ", 0) == 0) in_options = line == ".SH OPTIONS";
        if (!in_options) continue;
        if (tag_next) {
            std::string tag = std::regex_replace(line, std::regex("^\\.B[I]? "), "");
            tag = std::regex_replace(tag, std::regex("\\\\-"), "-");
            tag = std::regex_replace(tag, std::regex("\""), "");
            tag = std::regex_replace(tag, std::regex(" +"), " ");
            found.push_back(tag);
        }
        tag_next = line == ".TP";
    }
    return found;
}

std::string joined(const std::vector<std::string>& items)
{
    std::string s;
    for (const std::string& item : items) s += item + "\n";
    return s;
}

TEST(ManualPage, ListsTheOptionsOfHelpInItsOrder)
{
    const std::vector<std::string> help = help_options(), manual = manual_options();
    ASSERT_GT(help.size(), 10u) << "--help lists no options";
    EXPECT_EQ(joined(manual), joined(help)) << "the OPTIONS section of " BRINEFALL_MANUAL " and --help differ";
}

TEST(ManualPage, IsOfTheProgramsVersionInSectionSix)
{
    std::string version = run("'" BRINEFALL_GAME_EXE "' --version");
    while (!version.empty() && version.back() == '\n') version.pop_back();
    ASSERT_EQ(version.rfind("brinefall ", 0), 0u) << version;
    std::string title;
    for (const std::string& line : manual_lines())
        if (line.rfind(".TH ", 0) == 0) title = line;
    static const std::regex th("^\\.TH BRINEFALL 6 \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" \"([^\"]*)\" \"Games\"$");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(title, m, th)) << title;
    EXPECT_EQ(m[1].str(), version);
}

}  // namespace
