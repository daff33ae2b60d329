// What the Roriz tests share: a stock folder per test (with recording stand-ins for the
// outside programs from the office tests), the suite's sample stock and a few records.
#pragma once

#include "platform/db/table.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "tests/platform/office/office_test_util.h"
#include "tools/lager/core/stock_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lagertest {

inline roriz::TLagerSatz Satz(std::string artId, std::string soll, std::string ist, std::string system,
                              std::string dn, std::string bezeichnung, std::string preis = "10,00") {
    return {std::move(artId), std::move(soll),        std::move(ist),  std::move(system),
            std::move(dn),    std::move(bezeichnung), std::move(preis)};
}

class LagerTest : public officetest::OfficeTest {
  protected:
    void SetUp() override {
        OfficeTest::SetUp();
        rtl::ResetFormatSettings();
    }
    void TearDown() override {
        rtl::ResetFormatSettings();
        OfficeTest::TearDown();
    }
    // Copies a sample file of the program folder into the stock folder.
    void Probe(const std::string& name) {
        ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, Path(name), false)) << name;
    }
    // "QLAGER.DBF" of the stock folder, closed.
    void TabelleWaehlen(db::TTable& t) const {
        t.SetDatabaseName(dir_);
        t.SetTableName("QLAGER.DBF");
    }
    // What the user does in the spreadsheet: a change on the row of an article.
    void Bearbeiten(const std::string& artId, const std::string& feld, const std::string& wert) const {
        db::TTable t;
        TabelleWaehlen(t);
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            if (t.FieldByName("ARTID").AsString() != artId) continue;
            t.Edit();
            t.FieldByName(feld).SetAsString(wert);
            t.Post();
        }
    }
};

} // namespace lagertest
