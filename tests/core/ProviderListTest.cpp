/*
 * Tests tProviderList and tEProvider in memory, without a database. Accounts built by Account()
 * are added to a list created for company 1, and GetDefaultProvider picks one per document kind
 * from the list's company, each account's default flag, and a case-sensitive word in its code.
 * Further tests check index-based Add and Get, and tEProvider's tax number choice and Assign.
 */
#include "core/ueDocumentProvider.h"

#include <gtest/gtest.h>

using namespace morvant::core;
using morvant::foundation::TDocumentType;

namespace {

// Builds an account with only its code, company and default flag set.
std::unique_ptr<tEProvider> Account(const char* code, int companyID, bool isDefault) {
    auto provider = std::make_unique<tEProvider>(code);
    provider->CompanyID = companyID;
    provider->IsDefault = isDefault;
    return provider;
}

}  // namespace

TEST(tProviderList, DefaultProviderPerKind) {
    struct Account_ {
        const char* code;
        int company;
        bool isDefault;
    };
    struct Case {
        const char* name;
        std::vector<Account_> accounts;
        TDocumentType kind;
        const char* expected;  // nullptr: none
    };
    // What the cases show: a despatch prefers the _eIrsaliye account, an invoice takes the first
    // default in list order, accounts of another company are skipped even when they are defaults,
    // a default beats a non-default, and a non-default is used when no default fits.
    const Case cases[] = {
        {"despatch among defaults",
         {{"DTP", 1, true}, {"DTP_eIrsaliye", 1, true}},
         TDocumentType::dteDespatch,
         "DTP_eIrsaliye"},
        {"invoice takes the first default",
         {{"DTP_eArsiv", 1, true}, {"DTP", 1, true}},
         TDocumentType::dteInvoice,
         "DTP_eArsiv"},
        {"another company's account",
         {{"EDM_eIrsaliye", 2, true}, {"DTP_eIrsaliye", 1, false}},
         TDocumentType::dteDespatch,
         "DTP_eIrsaliye"},
        {"only another company", {{"EDM_eArsiv", 2, true}}, TDocumentType::dteArchiveInvoice, nullptr},
        {"default before non-default",
         {{"SEN_eArsiv", 1, false}, {"EDM_eArsiv", 1, true}},
         TDocumentType::dteArchiveInvoice,
         "EDM_eArsiv"},
        {"non-default when no default fits",
         {{"EDM", 1, true}, {"SEN_eMustahsil", 1, false}},
         TDocumentType::dteGrowers,
         "SEN_eMustahsil"},
        {"word is case-sensitive", {{"DTP_EARSIV", 1, true}}, TDocumentType::dteArchiveInvoice, nullptr},
        {"empty list", {}, TDocumentType::dteInvoice, nullptr},
    };
    for (const Case& c : cases) {
        // The list is built for company 1, so only company 1 accounts can be chosen.
        tProviderList list(1);
        for (const Account_& a : c.accounts) {
            list.Add(Account(a.code, a.company, a.isDefault));
        }
        const tEProvider* found = list.GetDefaultProvider(c.kind);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->Provider, c.expected) << c.name;
        }
    }
}

TEST(tProviderList, GetOutsideTheListIsNil) {
    tProviderList list;
    // A list built without a company has thisCompanyID -1.
    EXPECT_EQ(list.thisCompanyID, -1);
    // Add returns the new entry's index: 0, then 1.
    EXPECT_EQ(list.Add(Account("DTP", 1, true)), 0);
    EXPECT_EQ(list.Add(Account("EDM", 1, true)), 1);
    EXPECT_EQ(list.Get(1)->Provider, "EDM");
    // Indexes on either side of the range return nullptr rather than throwing.
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(tEProvider, TaxNumberAssignAndCallerID) {
    tEProvider person("DTP");
    person.TCK = "12345678901";
    EXPECT_EQ(person.GetTCKVKN(), "12345678901");
    person.VKN = "1234567890";
    // Once VKN is set, it is returned in place of TCK.
    EXPECT_EQ(person.GetTCKVKN(), "1234567890");
    EXPECT_FALSE(person.IsDefault);
    // A new account gets a CallerID of at least four uppercase hexadecimal characters.
    EXPECT_GE(person.CallerID.size(), 4u);
    EXPECT_EQ(person.CallerID.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    tEProvider copy;
    copy.Assign(&person);
    EXPECT_EQ(copy.Provider, "DTP");
    EXPECT_EQ(copy.VKN, "1234567890");
    // Assign copies CallerID as well, so the copy shows the same id as the original.
    EXPECT_EQ(copy.CallerID, person.CallerID);
    // Assign(nullptr) leaves every field as it was.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Provider, "DTP");
}
