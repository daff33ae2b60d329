// A fresh folder per test inside the process's machine root, and the price-table layout
// the price tool keeps its articles in.
#pragma once

#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dbtest {

class DbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::string(std::getenv("MIVO_ROOT")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(rtl::ForceDirectories(dir_));
    }
    void TearDown() override {
        rtl::SetWriteFaultHook(nullptr);
        rtl::ResetFormatSettings();
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string Content(const std::string& path) {
        std::string s;
        EXPECT_TRUE(rtl::ReadFileBytes(path, s)) << path;
        return s;
    }
    static std::string Fixture(const std::string& name) {
        return Content(std::string(MIVO_SOURCE_DIR) + "/tests/fixtures/db/" + name);
    }
    void Bind(db::TTable& t, const std::string& name) const {
        t.SetDatabaseName(dir_);
        t.SetTableName(name);
    }

    // Character fields throughout, as the price tool's own tables hold their amounts as
    // "%8.2f" text.
    static std::vector<db::TFieldDef> PriceTableFields() {
        return {{"ARTID", 'C', 12}, {"ARTGRP", 'C', 6}, {"A_RABATT", 'C', 8}, {"BEZEICH_1", 'C', 80},
                {"PREIS", 'C', 8},  {"ANZAHL", 'C', 8}, {"POSITION", 'C', 30}};
    }

    std::string dir_;
};

} // namespace dbtest
