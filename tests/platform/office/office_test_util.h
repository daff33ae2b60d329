// Helpers of the office tests: a folder per test, outside programs replaced by scripts that
// record their calls, and reading one member of a zip file (an .xlsx).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace officetest {

class OfficeTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string Content(const std::string& path);
    int EntryCount() const;
    // A script that appends its name and arguments to the call log.
    std::string Recorder(const std::string& name);
    // The log once it holds this many lines (started programs are not waited for).
    std::string Calls(std::size_t lines) const;

    std::string dir_;
    std::string log_;
};

// The member's bytes; empty when the zip or the member cannot be read.
std::string ZipMember(const std::string& zip, const std::string& name);

} // namespace officetest
