// The configuration form's rules: the commit's columns with their fallbacks and letter cases, the
// load's fallbacks for NULL columns, the re-pricing's markup, the backup's name and folder, and the
// wipe's word.
#include "domain/configuration_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace configuration;

namespace {

// typedForm fills each text field with stray spaces around it and mixes the letter cases, so the
// commit's trimming and casing show in every column. Auto backup is turned off and the print mode
// is set to direct, so neither field falls back to its default.
ConfigurationForm typedForm() {
    ConfigurationForm f;
    f.companyName = "  acme stores ";
    f.phone = " 98400 12345 ";
    f.address = "4 bazaar street, madurai ";
    f.email = " Owner@Acme.IN ";
    f.gstin = " 33abcde1234f1z5";
    f.markup = " 12.5 ";
    f.backupFolder = " /backups/acme ";
    f.printerName = " POS-80 ";
    f.autoBackup = false;
    f.printMode = kDirectMode;
    return f;
}

// The commit yields exactly ten keys, which QVariantMap lists in sorted order. Company name,
// address and GSTIN go to upper case, the email goes to lower case, and phone, backup folder and
// printer name are only trimmed.
TEST(ConfigurationRulesTest, TheCommitTrimsAndCasesEveryField) {
    const QVariantMap s = committedSettings(typedForm());
    EXPECT_EQ(s.keys(), QStringList({"address", "auto_backup_on_close", "backup_path", "company_name",
                                     "default_markup_percent", "email", "gstin", "invoice_print_mode",
                                     "phone", "pos_printer_name"}));
    EXPECT_EQ(s["company_name"], "ACME STORES");
    EXPECT_EQ(s["phone"], "98400 12345");
    EXPECT_EQ(s["address"], "4 BAZAAR STREET, MADURAI");
    EXPECT_EQ(s["email"], "owner@acme.in");
    EXPECT_EQ(s["gstin"], "33ABCDE1234F1Z5");
    // The markup must equal 12.5 and also carry the Double type, so a stored text "12.5" would
    // fail here even though it converts to 12.5.
    EXPECT_EQ(s["default_markup_percent"].toDouble(), 12.5);
    EXPECT_EQ(s["default_markup_percent"].typeId(), QMetaType::Double);
    EXPECT_EQ(s["backup_path"], "/backups/acme");
    // A false auto backup is stored as the integer 0, not as a bool.
    EXPECT_EQ(s["auto_backup_on_close"].toLongLong(), 0);
    EXPECT_EQ(s["invoice_print_mode"], "DIRECT");
    EXPECT_EQ(s["pos_printer_name"], "POS-80");
}

// Each markup case goes through the commit on its own. Unreadable text, blanks, NaN, infinity and
// the overflowing "1e400" are each stored as 20.0, while "-5" and "0" pass unchanged, so the
// commit refuses only what is not a finite number.
TEST(ConfigurationRulesTest, TheCommitsFallbacks) {
    struct Case {
        const char* markup;
        double stored;
    };
    // Unreadable, empty and non-finite markups store 20.0; a negative one is stored as typed.
    for (const Case& c : {Case{"abc", 20.0}, Case{"", 20.0}, Case{"  ", 20.0}, Case{"nan", 20.0},
                          Case{"inf", 20.0}, Case{"-5", -5.0}, Case{"1e400", 20.0}, Case{"0", 0.0}}) {
        // The cases share one expectation line, so the trace names the typed markup in any
        // failure.
        SCOPED_TRACE(c.markup);
        ConfigurationForm f;
        f.markup = c.markup;
        EXPECT_EQ(committedSettings(f)["default_markup_percent"].toDouble(), c.stored);
    }
    // A blank company name and a blank printer take their defaults after trimming, while an empty
    // GSTIN and an empty backup folder stay empty. Auto backup and print mode are left as
    // constructed, and they commit as 1 and "PREVIEW".
    ConfigurationForm blank;
    blank.companyName = "   ";
    blank.printerName = " ";
    const QVariantMap s = committedSettings(blank);
    EXPECT_EQ(s["company_name"], "MY QUENLO BUSINESS");
    EXPECT_EQ(s["pos_printer_name"], "Epson TM-T88VI");
    EXPECT_EQ(s["gstin"], "");
    EXPECT_EQ(s["backup_path"], "");
    EXPECT_EQ(s["auto_backup_on_close"].toLongLong(), 1);
    EXPECT_EQ(s["invoice_print_mode"], "PREVIEW");
}

// The load receives a row in which every column is NULL. The company name comes back empty, while
// markup, backup folder, auto backup, print mode and printer take their fallbacks.
TEST(ConfigurationRulesTest, TheLoadFillsTheFormWithFallbacksForNullColumns) {
    const QVariantMap nulls = {{"company_name", QVariant()},
                               {"phone", QVariant()},
                               {"address", QVariant()},
                               {"email", QVariant()},
                               {"gstin", QVariant()},
                               {"default_markup_percent", QVariant()},
                               {"backup_path", QVariant()},
                               {"auto_backup_on_close", QVariant()},
                               {"invoice_print_mode", QVariant()},
                               {"pos_printer_name", QVariant()}};
    // The second argument is the folder used when the stored one is NULL, and here it shows up
    // unchanged in backupFolder.
    const ConfigurationForm f = formFromProfile(nulls, "/home/u/.local/share/QuenloERP_Backups");
    EXPECT_EQ(f.companyName, "");
    EXPECT_EQ(f.markup, "20.0");
    EXPECT_EQ(f.backupFolder, "/home/u/.local/share/QuenloERP_Backups");
    EXPECT_TRUE(f.autoBackup);
    EXPECT_EQ(f.printMode, "PREVIEW");
    EXPECT_EQ(f.printerName, "Epson TM-T88VI");

    // With values present, the stored double 25.0 is shown as the text "25.0" and a stored 0 reads
    // as auto backup off. A folder stored empty is kept, unlike a NULL one, which takes the
    // default.
    const QVariantMap stored = {{"company_name", "ACME"},
                                {"default_markup_percent", 25.0},
                                {"backup_path", ""},
                                {"auto_backup_on_close", qint64(0)},
                                {"invoice_print_mode", "DIRECT"},
                                {"pos_printer_name", "POS-80"},
                                {"email", "a@b.in"}};
    const ConfigurationForm g = formFromProfile(stored, "/default");
    EXPECT_EQ(g.companyName, "ACME");
    EXPECT_EQ(g.markup, "25.0");
    EXPECT_EQ(g.backupFolder, "") << "a folder stored empty stays empty";
    EXPECT_FALSE(g.autoBackup);
    EXPECT_EQ(g.printMode, "DIRECT");
    EXPECT_EQ(g.printerName, "POS-80");
    EXPECT_EQ(g.email, "a@b.in");
}

// repricingMarkup returns a value only for trimmed text that reads as a finite number of zero or
// more, and nothing otherwise. Unlike the commit, which stores "-5" as typed, it refuses negatives
// as small as "-0.01" and also a comma decimal such as "1,5".
TEST(ConfigurationRulesTest, TheRepricingTakesOnlyAFiniteMarkupOfZeroOrMore) {
    EXPECT_EQ(repricingMarkup(" 25 "), 25.0);
    EXPECT_EQ(repricingMarkup("0"), 0.0);
    EXPECT_EQ(repricingMarkup("12.5"), 12.5);
    for (const char* refused : {"", "-5", "abc", "nan", "inf", "-0.01", "1,5"})
        EXPECT_FALSE(repricingMarkup(refused).has_value()) << refused;
}

// The backup name writes the date and the time to the second, with dashes between hours, minutes
// and seconds, and drops the 345 milliseconds. The default backup folder sits beside the given
// data folder, and the result is the same with or without a trailing slash.
TEST(ConfigurationRulesTest, BackupNameAndDefaultFolder) {
    EXPECT_EQ(backupFileName(QDateTime(QDate(2026, 12, 14), QTime(9, 17, 52, 345))),
              "quenlo_backup_2026-12-14T09-17-52.db");
    EXPECT_EQ(defaultBackupFolder("/home/u/.local/share/Velquor"), "/home/u/.local/share/QuenloERP_Backups");
    EXPECT_EQ(defaultBackupFolder("/home/u/.local/share/Velquor/"), "/home/u/.local/share/QuenloERP_Backups");
}

// "RESET" in capitals authorises the wipe once surrounding spaces are trimmed. Lower or mixed
// case, an extra character, an inner space or empty text each refuse it.
TEST(ConfigurationRulesTest, OnlyResetInCapitalsAuthorisesTheWipe) {
    EXPECT_TRUE(authorisesWipe("RESET"));
    EXPECT_TRUE(authorisesWipe(" RESET "));
    for (const char* refused : {"reset", "Reset", "RESET!", "RE SET", ""})
        EXPECT_FALSE(authorisesWipe(refused)) << refused;
}

} // namespace
