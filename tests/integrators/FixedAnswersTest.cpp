// The answers every adapter gives to the operations its integrator's services are not used for: most come
// from the base module, a few are the adapter's own, and some are not offered at all.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "integrators/dtp/efDTP.h"
#include "integrators/edm/TdmEDM.h"
#include "integrators/finansbank/efFINANSBANK.h"
#include "integrators/ing/efING.h"
#include "integrators/park/efPark.h"
#include "integrators/sen/efSEN.h"

namespace morvant::integrators::testing {
namespace {

using core::TdataModuleDocument;
using foundation::TDocumentType;
using Answers = std::map<std::string, std::string>;

// Each operation's answer as text: numbers in decimal, "null" for no data set, the error's text when it
// raises.
Answers AnswersOf(TdataModuleDocument& m) {
    // A default-constructed date is both ends of every date range and the invoice kind is the only
    // document kind passed, so every adapter gets the same arguments and only its own code can
    // make the answers differ.
    const platform::db::DateTime day;
    const auto kind = TDocumentType::dteInvoice;
    // The keys here must match the keys of BaseAnswers and of each Adapter's own list. Pointer
    // results are reported as "set" or "null", integers through std::to_string, and strings as
    // they are. AcceptDocument and RejectDocument get the module itself as their last argument.
    const std::map<std::string, std::function<std::string()>> calls = {
        {"GetCustomerByVN",
         [&] { return m.GetCustomerByVN("6120045678", {kind}, nullptr) ? "set" : "null"; }},
        {"LoadEkleBelge", [&] { return std::to_string(m.LoadEkleBelge("ek.pdf", nullptr)); }},
        {"GetKullaniciListesi",
         [&] { return m.GetKullaniciListesi("6120045678", "", true, {kind}, nullptr) ? "set" : "null"; }},
        {"GetAvailableDocsByDate",
         [&] { return std::to_string(m.GetAvailableDocsByDate(day, day, nullptr)); }},
        {"GetEArchiveInvoicePDF", [&] { return m.GetEArchiveInvoicePDF("u", "f.pdf", "t", "d"); }},
        {"GetEArchiveInvoicesByDate", [&] { return std::to_string(m.GetEArchiveInvoicesByDate(day, day)); }},
        {"SendInvoiceAsEmail", [&] { return m.SendInvoiceAsEmail("t", "s", "r", "u"); }},
        {"CheckeDocumentState", [&] { return m.CheckeDocumentState(1, kind, true); }},
        {"CheckEArchiveInvoiceState", [&] { return m.CheckEArchiveInvoiceState(1, true); }},
        {"AcceptDocument", [&] { return m.AcceptDocument("u", "n", kind, &m); }},
        {"GetPDF", [&] { return std::to_string(m.GetPDF("u", "f.pdf", "t", kind, nullptr)); }},
        {"GetGidenPDF", [&] { return std::to_string(m.GetGidenPDF("u", "f.pdf")); }},
        {"GeteDocument", [&] { return m.GeteDocument("u", "f.xml", day, day, nullptr); }},
        {"GetGidenInvoice", [&] { return m.GetGidenInvoice("o", "f.xml"); }},
        {"RejectDocument", [&] { return m.RejectDocument("u", "s", "pk", "vkn", "n", kind, &m); }},
    };
    Answers answers;
    // The calls run in key order, because std::map is ordered. Only core::EAbstractError is
    // caught, so any other exception leaves the test and fails it. A raised error records its
    // what() text, for example "Abstract Error: TdmDTP.LoadEkleBelge".
    for (const auto& [name, call] : calls) {
        try {
            answers[name] = call();
        } catch (const core::EAbstractError& e) {
            answers[name] = e.what();
        }
    }
    // Every name in calls gets an entry, either a result or an error text. That is why actual.at
    // in the test finds each operation that the expected map holds.
    return answers;
}

// One parameter of the suite. The name must equal what the module's ClassName() returns, which the
// test asserts before anything else. The own list overrides the base answers key by key.
struct Adapter {
    std::string name;
    // The test calls this once; every factory made by Create<T> passes nullptr to T's constructor.
    std::function<std::unique_ptr<TdataModuleDocument>()> create;
    Answers own;  // where the adapter's answers differ from the base's
};

// What the base answers, with the module's class name in its errors.
Answers BaseAnswers(const std::string& ClassName) {
    // Operations the base leaves to subclasses are expected to raise. For "TdmSEN" the expected
    // LoadEkleBelge answer is "Abstract Error: TdmSEN.LoadEkleBelge", so the class name has to be
    // right for these entries to match.
    const std::string abstract = "Abstract Error: " + ClassName + ".";
    return {{"GetCustomerByVN", "null"},
            {"LoadEkleBelge", abstract + "LoadEkleBelge"},
            {"GetKullaniciListesi", "null"},
            {"GetAvailableDocsByDate", "-767"},
            {"GetEArchiveInvoicePDF", ""},
            {"GetEArchiveInvoicesByDate", abstract + "GetEArchiveInvoicesByDate"},
            {"SendInvoiceAsEmail", ""},
            {"CheckeDocumentState", ""},
            {"CheckEArchiveInvoiceState", ""},
            {"AcceptDocument", ""},
            {"GetPDF", "-1"},
            {"GetGidenPDF", abstract + "GetGidenPDF"},
            {"GeteDocument", ""},
            {"GetGidenInvoice", abstract + "GetGidenInvoice"},
            {"RejectDocument", ""}};
}

// The lambda captures nothing, so factories for different adapter types fit the one std::function
// type that kAdapters needs.
template <typename T>
std::function<std::unique_ptr<TdataModuleDocument>()> Create() {
    return [] { return std::make_unique<T>(nullptr); };
}

// This is the expected answer for an operation an adapter does not offer. It is used for
// CheckEArchiveInvoiceState by TdmING, TdmFIT and TdmFINANSBANK.
const std::string kNotValidHere = "Bu provider'da geçerli değildir!";

// These overrides are shared by TdmING and TdmFIT. The class name goes into the SendInvoiceAsEmail
// error text, so each adapter keeps its own name there.
Answers FitFamily(const std::string& ClassName) {
    return {{"LoadEkleBelge", "-1"},
            {"GetAvailableDocsByDate", "0"},
            {"SendInvoiceAsEmail", "Abstract Error: " + ClassName + ".SendInvoiceAsEmail"},
            {"CheckEArchiveInvoiceState", kNotValidHere},
            {"GeteDocument", "-1"}};
}

// TdmDTP and TdmPark differ from the base only in GetEArchiveInvoicesByDate, with -667. TdmSEN and
// TdmEDM differ in the same operation, with 0. TdmFINANSBANK shares three entries with FitFamily
// but keeps the base LoadEkleBelge and GeteDocument, and adds its own GetGidenPDF, GetGidenInvoice
// and RejectDocument answers.
const Adapter kAdapters[] = {
    {"TdmDTP", Create<dtp::TdmDTP>(), {{"GetEArchiveInvoicesByDate", "-667"}}},
    {"TdmPark", Create<park::TdmPark>(), {{"GetEArchiveInvoicesByDate", "-667"}}},
    {"TdmSEN", Create<sen::TdmSEN>(), {{"GetEArchiveInvoicesByDate", "0"}}},
    {"TdmEDM", Create<edm::TdmEDM>(), {{"GetEArchiveInvoicesByDate", "0"}}},
    {"TdmING", Create<ing::TdmING>(), FitFamily("TdmING")},
    {"TdmFIT", Create<ing::TdmFIT>(), FitFamily("TdmFIT")},
    {"TdmFINANSBANK",
     Create<finansbank::TdmFINANSBANK>(),
     {{"GetAvailableDocsByDate", "0"},
      {"SendInvoiceAsEmail", "Abstract Error: TdmFINANSBANK.SendInvoiceAsEmail"},
      {"CheckEArchiveInvoiceState", kNotValidHere},
      {"GetGidenPDF", "-1"},
      {"GetGidenInvoice", ""},
      {"RejectDocument", "Abstract Error: TdmFINANSBANK.RejectDocument"}}},
};

class FixedAnswers : public ::testing::TestWithParam<Adapter> {};

TEST_P(FixedAnswers, AreTheBasesButWhereTheAdapterHasItsOwn) {
    const Adapter& adapter = GetParam();
    auto module = adapter.create();
    // This stops the test at once on a wrong name, since every expected error text embeds the
    // name.
    ASSERT_EQ(module->ClassName(), adapter.name);
    Answers expected = BaseAnswers(adapter.name);
    for (const auto& [name, answer] : adapter.own) {
        // An own entry overwrites the base answer of the same name. A name that AnswersOf never
        // produces would make actual.at throw std::out_of_range.
        expected[name] = answer;
    }
    const Answers actual = AnswersOf(*module);
    // The loop runs over expected, so every operation is checked. The streamed adapter and
    // operation names identify the failing answer.
    for (const auto& [name, answer] : expected) {
        EXPECT_EQ(actual.at(name), answer) << adapter.name << "." << name;
    }
}

// The adapter name becomes the test's suffix, for example
// Adapters/FixedAnswers.AreTheBasesButWhereTheAdapterHasItsOwn/TdmDTP. Names must therefore stay
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(Adapters, FixedAnswers, ::testing::ValuesIn(kAdapters),
                         [](const ::testing::TestParamInfo<Adapter>& param) { return param.param.name; });

}  // namespace
}  // namespace morvant::integrators::testing
