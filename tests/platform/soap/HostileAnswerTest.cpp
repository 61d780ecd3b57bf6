#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/soap/Client.h"
#include "tests/platform/soap/SoapTestTypes.h"
#include "tests/support/HostileXml.h"
#include "tests/support/LegitimateXml.h"
#include "tests/support/TestIntegratorServer.h"

// Answers shaped to be slow to read, at 2 MiB (where libxml2's quadratic reading took minutes), or that the
// client cannot read, through the client: each is read or refused with a clear text within seconds, and its
// saved file holds the known secret and the session masked in whatever encoding the answer came (a UTF-32
// answer without a charset among them), or holds only a note of why the client could not read it.
namespace morvant::platform::soap {
namespace {

using namespace std::chrono_literals;

std::string ReadSavedAnswer(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class HostileAnswer : public testing::TestWithParam<tests::HostileXml> {};

TEST_P(HostileAnswer, IsReadOrRefusedInTimeAndItsFileMasked) {
    const tests::HostileXml& shape = GetParam();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("morvant-hostile-" + std::to_string(::getpid()) + "-" + shape.Name);
    std::filesystem::remove_all(folder);
    const std::string secret(tests::kHostileSecret);
    tests::TestIntegratorServer server;
    tests::Reply reply;
    reply.Body = shape.Make(2u << 20);
    reply.ContentType = shape.ContentType;
    server.On("LoginRequest", reply);
    Client client(Port{testtypes::kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    const std::filesystem::path answerFile = folder / "answer.xml";
    client.Files.PathOf = [&](const std::string&, ExchangeStage stage) {
        return (folder / (stage == ExchangeStage::Answer ? "answer.xml" : "request.xml")).string();
    };
    client.Files.Secrets = [&] { return std::vector<std::string>{secret}; };

    // Seconds here, even in a sanitizer build on a busy machine; the quadratic reading took minutes.
    const auto start = std::chrono::steady_clock::now();
    try {
        const auto answer =
            client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(testtypes::LoginRequest{})});
        EXPECT_TRUE(shape.Readable);
        EXPECT_EQ(answer.SESSION_ID.Get(), "S-1");
    } catch (const UnreadableAnswer& e) {
        EXPECT_FALSE(shape.Readable) << e.what();
        EXPECT_NE(std::string(e.what()).find(shape.Refusal), std::string::npos) << e.what();
        EXPECT_TRUE(MayHaveBeenCarriedOut(e));
        EXPECT_EQ(std::string(e.what()).find(secret), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);

    const std::string saved = ReadSavedAnswer(answerFile);
    // A UTF-32 answer is saved converted to UTF-8, a quarter of its size; one the client cannot read as a
    // note of its size and why only: no mask knows the new secrets it may hold, such as its session.
    const bool converted = saved.find("UTF-8'e çevrilerek kaydedildi") != std::string::npos;
    const bool note = saved.find("Cevap geldiği gibi kaydedilmedi: " + std::to_string(reply.Body.size()) +
                                 " bayt, istemci okuyamadığı (") != std::string::npos;
    // XML that is no envelope was read, though it could not be taken for an answer.
    EXPECT_EQ(note, !shape.Readable && shape.Refusal != "no SOAP envelope") << saved.substr(0, 400);
    if (note) {
        EXPECT_NE(saved.find(shape.Refusal), std::string::npos) << saved;
    } else {
        EXPECT_GT(saved.size(), reply.Body.size() / (converted ? 8 : 2));
    }
    for (const auto& [name, spelling] : tests::HostileSecretSpellings()) {
        EXPECT_EQ(saved.find(spelling), std::string::npos) << name;
    }
    for (const char* encoding : {"ASCII", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "IBM037"}) {
        EXPECT_EQ(saved.find(tests::EncodedText(">S-1<", encoding)), std::string::npos)
            << "the session in " << encoding;
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HostileAnswer, testing::ValuesIn(tests::HostileXmlShapes()),
                         [](const testing::TestParamInfo<tests::HostileXml>& shapeInfo) {
                             std::string name = shapeInfo.param.Name;
                             std::erase(name, '-');
                             return name;
                         });

// Answers of every legitimate shape (a 12 MB attachment in one text, a comment, an instruction, 250
// attributes, the Turkish 8-bit encodings and UTF-16 as their declarations name them): read, and saved whole.
class LegitimateAnswer : public testing::TestWithParam<tests::LegitimateXml> {};

TEST_P(LegitimateAnswer, IsReadAndSavedWhole) {
    const tests::LegitimateXml& shape = GetParam();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvant-legitimate-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    tests::TestIntegratorServer server;
    tests::Reply reply;
    reply.Body = tests::LegitimateBytes(
        shape, tests::LegitimateDeclaration(shape) +
                   "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                   "<r:LoginResponse xmlns:r=\"urn:morvant:test\"" +
                   shape.Attributes + ">" + shape.Before + "<r:Note>" + shape.Filler +
                   "</r:Note><r:SESSION_ID>" + std::string(tests::kLegitimateValue) +
                   "</r:SESSION_ID></r:LoginResponse></soap:Body></soap:Envelope>");
    reply.ContentType = "text/xml";  // the declaration names the encoding
    server.On("LoginRequest", reply);
    Client client(Port{testtypes::kNs, SoapVersion::Soap11, "%operationName%Request"}, server.Url("/"));
    client.Files.PathOf = [&](const std::string&, ExchangeStage stage) {
        return (folder / (stage == ExchangeStage::Answer ? "answer.xml" : "request.xml")).string();
    };
    const auto answer =
        client.Call<testtypes::LoginResponse>({"Login"}, {Part::Body(testtypes::LoginRequest{})});
    EXPECT_EQ(answer.SESSION_ID.Get(), tests::kLegitimateValue);
    EXPECT_GT(ReadSavedAnswer(folder / "answer.xml").size(), shape.Filler.size());
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LegitimateAnswer, testing::ValuesIn(tests::LegitimateXmlShapes()),
                         [](const testing::TestParamInfo<tests::LegitimateXml>& shapeInfo) {
                             return shapeInfo.param.Name;
                         });

}  // namespace
}  // namespace morvant::platform::soap
