// The base module without a document: its state after creation, the account it keeps, the operations an
// adapter must provide and the fixed answers of the others, the alias list's posting rules, and the registry
// of adapter classes.
#include <functional>

#include "DemoModule.h"
#include "core/ueDocumentProvider.h"

using namespace morvant;
using core::EAbstractError;
using core::tEProvider;
using core::test::TdmTest;
using foundation::TDocumentType;

// A module made without a connection has no account, the invoice method class, the default before
// and after file names, and empty identifiers.
TEST(DocumentModule, StateAfterCreation) {
    TdmTest module(nullptr);
    EXPECT_EQ(module.Provider(), nullptr);
    EXPECT_EQ(module.ProviderEArsiv(), nullptr);
    EXPECT_EQ(module.MethodClass(), TDocumentType::dteInvoice);
    EXPECT_EQ(module.MethodClass(), TDocumentType::dteInvoice);
    EXPECT_EQ(module._BeforeExecFileName, "before_Execute_.xml");
    EXPECT_EQ(module._AfterExecFileName, "eBelgeKullaniciBilgisi_.xml");
    EXPECT_EQ(module.UID, "");
    EXPECT_EQ(module.ReceiptNo, "");
    // -1 is the unset value, and its string form is empty; any set value, even 0, is written out
    // as a number.
    EXPECT_EQ(module.SaticiACTID(), -1);
    EXPECT_EQ(module.sSaticiACTID(), "");
    module.SetSaticiACTID(0);
    EXPECT_EQ(module.sSaticiACTID(), "0");
    EXPECT_EQ(module.UBLDocument(), nullptr);
    EXPECT_FALSE(module.Queries().Header().Active());
    EXPECT_FALSE(module.GIBAdresList().Active());
    // The company query is fixed at creation and takes the company id as its :CID parameter.
    EXPECT_EQ(module.Queries().Company().SQL(), "SELECT * FROM COMPANY WHERE COMPANYID = :CID");
    // The base class finds no customer and answers nullptr.
    EXPECT_EQ(module.GetCustomerByVN("6120045678", {TDocumentType::dteInvoice}, nullptr), nullptr);
}

// SetProviderAyarlar takes an account and a company code. A non-empty code replaces the company
// code. An account with an empty provider name is ignored. The first named account is copied into
// an object the module holds, and ProviderEArsiv points at that same copy. Later accounts
// overwrite the copy in place.
TEST(DocumentModule, KeepsItsOwnCopyOfTheAccount) {
    TdmTest module(nullptr);
    // A null account with a code only sets the company code.
    module.SetProviderAyarlar(nullptr, "ANADOLU");
    EXPECT_EQ(module.SirketKodu(), "ANADOLU");
    EXPECT_EQ(module.Provider(), nullptr);

    tEProvider unnamed("");
    unnamed.UserName = "nobody";
    module.SetProviderAyarlar(&unnamed, "");
    EXPECT_EQ(module.SirketKodu(), "ANADOLU");  // an empty code keeps the earlier one
    EXPECT_EQ(module.Provider(), nullptr);      // an account without a code changes nothing

    auto first = std::make_unique<tEProvider>("DTP");
    first->UserName = "anadolu.dtp";
    module.SetProviderAyarlar(first.get(), "");
    tEProvider* copy = module.Provider();
    ASSERT_NE(copy, nullptr);
    // The module holds a separate object, not the caller's pointer.
    EXPECT_NE(copy, first.get());
    EXPECT_EQ(copy->Provider, "DTP");
    EXPECT_EQ(copy->UserName, "anadolu.dtp");
    EXPECT_EQ(module.ProviderEArsiv(), copy);
    first->UserName = "changed";
    first.reset();  // the giver's account may go; the copy stays
    EXPECT_EQ(module.Provider()->UserName, "anadolu.dtp");

    tEProvider second("DTP_eArsiv");
    second.UserName = "arsiv";
    module.SetProviderAyarlar(&second, "EGE");
    EXPECT_EQ(module.Provider(), copy);  // overwritten in place, no second object
    EXPECT_EQ(copy->Provider, "DTP_eArsiv");
    EXPECT_EQ(copy->UserName, "arsiv");
    EXPECT_EQ(module.SirketKodu(), "EGE");

    tEProvider archive("EFB_eArsiv");
    // SetProviderEArsiv keeps the given pointer itself, as the equality check shows, and leaves
    // the main account's copy untouched.
    module.SetProviderEArsiv(&archive);
    EXPECT_EQ(module.ProviderEArsiv(), &archive);
    EXPECT_EQ(module.Provider(), copy);
}

// Each operation here must throw EAbstractError. The prefix check with rfind at position 0
// requires the message to start with the text followed by the module's class name.
TEST(DocumentModule, OperationsOfTheAdapterFailLoudlyInTheBase) {
    TdmTest module(nullptr);
    const platform::db::DateTime day;
    const std::function<void()> calls[] = {
        [&] { module.LoadEkleBelge("x.xml", nullptr); },     [&] { module.UBLToXML("a.xml", "b.xml"); },
        [&] { module.GetEArchiveInvoicesByDate(day, day); }, [&] { module.GetGidenPDF("u", "f"); },
        [&] { module.GetGidenInvoice("o", "f"); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Reaching this line means the call returned instead of throwing.
            ADD_FAILURE() << "returned";
        } catch (const EAbstractError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Abstract Error: TdmTest.", 0), 0u) << e.what();
        }
    }
}

// These operations do not throw in the base: they return fixed values, nullptr, -767, -1 or empty
// text, and the test pins those values.
TEST(DocumentModule, OperationsNoIntegratorOffersAnswerFixedValuesInTheBase) {
    TdmTest module(nullptr);
    const platform::db::DateTime day;
    EXPECT_EQ(module.GetKullaniciListesi("6120045678", "", true, {TDocumentType::dteInvoice}, nullptr),
              nullptr);
    EXPECT_EQ(module.GetAvailableDocsByDate(day, day, nullptr), -767);
    EXPECT_EQ(module.GetPDF("u", "f", "t", TDocumentType::dteInvoice, nullptr), -1);
    // Each call is paired with its name, so a failing expectation says which operation returned
    // text.
    const std::pair<const char*, std::function<std::string()>> texts[] = {
        {"GetEArchiveInvoicePDF", [&] { return module.GetEArchiveInvoicePDF("u", "f", "t", "d"); }},
        {"SendInvoiceAsEmail", [&] { return module.SendInvoiceAsEmail("t", "s", "r", "u"); }},
        {"CheckeDocumentState",
         [&] { return module.CheckeDocumentState(1, TDocumentType::dteInvoice, false); }},
        {"CheckEArchiveInvoiceState", [&] { return module.CheckEArchiveInvoiceState(1, false); }},
        {"AcceptDocument",
         [&] { return module.AcceptDocument("u", "n", TDocumentType::dteInvoice, &module); }},
        {"GeteDocument", [&] { return module.GeteDocument("u", "f", day, day, nullptr); }},
        {"RejectDocument",
         [&] {
             return module.RejectDocument("u", "s", "pk", "vkn", "n", TDocumentType::dteInvoice, &module);
         }},
    };
    for (const auto& [name, call] : texts) {
        EXPECT_EQ(call(), "") << name;
    }
}

// Add appends by default and with false; with true it first drops the earlier parts, so only "X"
// remains.
TEST(DocumentModule, ErrorMessageParts) {
    core::RErrMsg parts;
    parts.Add("U1");
    parts.Add("F1", false);
    EXPECT_EQ(parts.Msg, (std::vector<std::string>{"U1", "F1"}));
    parts.Add("X", true);
    EXPECT_EQ(parts.Msg, (std::vector<std::string>{"X"}));
    parts.Clear();
    EXPECT_TRUE(parts.Msg.empty());
}

namespace {

// One row for the GIBAdresList data set: etiket is the alias, despatch fills iseDesPatch, and
// selected fills Sec.
struct Alias {
    const char* etiket;
    bool despatch;
    bool selected;
};

// Opens the list and appends the rows in order, numbering rowno from 1. Each Post goes through the
// list's posting rules.
void FillAliases(platform::db::DataSet& list, std::initializer_list<Alias> rows) {
    list.Open();
    int no = 0;
    for (const Alias& row : rows) {
        list.Append();
        list.FieldByName("rowno").SetAsInteger(++no);
        list.FieldByName("etiket").SetAsString(row.etiket);
        list.FieldByName("iseDesPatch").SetAsBoolean(row.despatch);
        list.FieldByName("Sec").SetAsBoolean(row.selected);
        list.Post();
    }
}

// Walks the whole list from its first record and joins the etiket of each selected row, each
// followed by a space, e.g. "inv1 des1 ".
std::string Selected(platform::db::DataSet& list) {
    std::string names;
    for (list.First(); !list.Eof(); list.Next()) {
        if (list.FieldByName("Sec").AsBoolean()) {
            names += list.FieldByName("etiket").AsString() + " ";
        }
    }
    return names;
}

// Record numbers count from 1: Select(list, 2) marks the second row given, inv2. The edit is then
// posted so the list's rules run.
void Select(platform::db::DataSet& list, int recNo) {
    list.SetRecNo(recNo);
    list.Edit();
    list.FieldByName("Sec").SetAsBoolean(true);
    list.Post();
}

}  // namespace

// Posting Sec = true on an e-invoice alias clears only the other e-invoice aliases. On a despatch
// alias it clears every other row. Posting Sec = false changes nothing else.
TEST(DocumentModule, SelectingAnAliasUnselectsItsRivals) {
    TdmTest module(nullptr);
    platform::db::DataSet& list = module.GIBAdresList();
    // Inserted rows keep what they were given.
    FillAliases(list,
                {{"inv1", false, true}, {"inv2", false, false}, {"des1", true, true}, {"des2", true, false}});
    EXPECT_EQ(Selected(list), "inv1 des1 ");

    Select(list, 2);  // an e-invoice alias: the other e-invoice alias goes, the despatch alias stays
    EXPECT_EQ(Selected(list), "inv2 des1 ");
    // The posting leaves the list's Tag at 0.
    EXPECT_EQ(list.Tag, 0);

    Select(list, 4);  // an e-despatch alias: it alone stays selected
    EXPECT_EQ(Selected(list), "des2 ");

    list.SetRecNo(4);  // unselecting is posted as it is
    list.Edit();
    list.FieldByName("Sec").SetAsBoolean(false);
    list.Post();
    // After the unselecting post, the list's BM is empty.
    EXPECT_TRUE(module.GIBAdresList().BM.Empty());
    EXPECT_EQ(Selected(list), "");
}

namespace {

// The factory has the signature the registry stores. It builds a TdmTest behind the base module
// pointer and hands over the given connection.
std::unique_ptr<core::TdataModuleDocument> MakeTestModule(platform::db::Connection* connection) {
    return std::make_unique<TdmTest>(connection);
}

}  // namespace

// Registration succeeds only for a new, non-empty name, and lookup matches the exact case.
// CreateModule calls the stored factory with the connection, so ClassName reports the built class
// and not the registered name. An unregistered name gives nullptr.
TEST(ModuleRegistry, CreatesARegisteredClassByItsExactName) {
    ASSERT_TRUE(core::RegisterModuleClass("TdmRegistryTest", MakeTestModule));
    EXPECT_FALSE(core::RegisterModuleClass("TdmRegistryTest", MakeTestModule));  // first one stays
    EXPECT_FALSE(core::RegisterModuleClass("", MakeTestModule));
    EXPECT_TRUE(core::IsModuleClassRegistered("TdmRegistryTest"));
    EXPECT_FALSE(core::IsModuleClassRegistered("tdmregistrytest"));

    platform::db::Connection connection;
    auto module = core::CreateModule("TdmRegistryTest", &connection);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->ClassName(), "TdmTest");
    EXPECT_EQ(module->DBConnection(), &connection);
    EXPECT_EQ(core::CreateModule("TdmNoSuchAdapter", &connection), nullptr);

    const auto names = core::RegisteredModuleClasses();
    EXPECT_NE(std::find(names.begin(), names.end(), "TdmRegistryTest"), names.end());
}
