// A fresh save folder per test, and small file helpers.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "shell/options.h"

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any old content. The temporary stream closes at the end of the statement, so a reader
// called next sees all the bytes.
inline void Spit(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class SaveDirTest : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep tests that run at the same time out of each other's
        // folders.
        dir = testing::TempDir() + "brinefall-shell-" + info->test_suite_name() + "-" + info->name() + "-" +
              std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        ASSERT_EQ(Save_dir_set(dir.c_str()), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
};
