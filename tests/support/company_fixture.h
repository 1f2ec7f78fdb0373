// A set-up company for tests that post or report: the profile as the setup wizard writes it, and
// small makers of customers, suppliers and products that need no voucher.
#pragma once

#include <QString>

namespace testing_support {

struct CompanyOptions {
    QString name = "ACME TRADERS";
    QString regime = "INDIAN_GST"; // "INDIAN_GST", "UAE_VAT" or "US_SALES_TAX"
    QString state = "TAMIL NADU";
    bool taxEnabled = true;
    double taxRate = 18.0; // stored only with tax on; the wizard stores 0.0 with tax off
    double cash = 0;
    double bank = 0;
    QString bankName = "CITY BANK";
    double markup = 20.0;
    int decimals = -1; // the currency's own decimal places unless set (0, 2 or 3)
    QString currency;  // a currency_master code ("OMR"); the regime's own (INR, AED, USD) unless set
};

// Runs DatabaseHelper::saveCompanyProfile with a full profile row, on the helper's database.
void setUpCompany(const CompanyOptions& o = {});

// A customer account (100001, 100002, ...) under "ASSETS"; yields its code.
qint64 addCustomer(const QString& name, const QString& state = "TAMIL NADU");
// A supplier account (200001, 200002, ...) under "LIABILITIES"; yields its code.
qint64 addSupplier(const QString& name, const QString& state = "TAMIL NADU");
// A product row with its own item_code and barcode and the given stock, without an opening
// voucher; yields its id.
qint64 addProduct(const QString& name, double cost, double price, double stock, double taxPercent = 18.0);

} // namespace testing_support
