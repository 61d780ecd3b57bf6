#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "SendFixture.h"
#include "ServiceProcess.h"

namespace morvant::service {
namespace {

using testing::ServiceProcess;
using testing::ServiceRoot;

// One tick of the installed service on the demo data: the DTP accounts send through the scripted adapter,
// the accounts of integrators without an adapter are passed over.
TEST(SendProcess, OneTickWritesBackAndLogsTheSummary) {
    tests::TestIntegratorServer internet;
    internet.OnOther(tests::Reply{});
    ServiceRoot root;
    root.WriteIni("[Service]\r\nInternetCheckURL=" + internet.Url("/") + "\r\n");
    // No interval from the accounts: the first tick comes after a second.
    testing::CreateDemoDatabase(root.Database(), "UPDATE EINVENTEGRATOR SET SENDINGTIME = 0;");

    // The program with the scripted adapter: 1002 refused, 2002 answered with an empty text, the rest "ok".
    const ServiceProcess service(
        root, "morvant_scripted",
        {"MORVANT_TEST_ADAPTER_ANSWERS=1002=Entegratör hatası: belge reddedildi|2002="});
    ASSERT_EQ(service.Run({"/install"}), 0) << service.LogText();
    const pid_t pid = service.Start({"-FC"});
    service.WaitForLog("eBelge gönderim işlemleri tamamlandı.", std::chrono::seconds(60));
    kill(pid, SIGTERM);
    EXPECT_EQ(ServiceProcess::Wait(pid), 0);
    const std::string log = service.LogText();
    SCOPED_TRACE(log);

    const std::string okStatus = "İşlem Başarı İle Tamamlandı. :";
    // E-invoices: 1002 refused, the others accepted; the offline document 1004 sent with its stored UUID.
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1001"), okStatus);
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1001"), "True");
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1002"),
              "Entegratör hatası: belge reddedildi");
    EXPECT_EQ(root.Value("SELECT EINVGUID FROM INVOICE WHERE RECEIPTID = 1002"), "");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1002"), "False");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM INVOICE WHERE RECEIPTID = 1004"), "True");
    // Despatch advices: 2002 answered with an empty text.
    EXPECT_EQ(root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2001"), okStatus);
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM DELIVERY WHERE RECEIPTID = 2001"), "True");
    EXPECT_EQ(root.Value("SELECT EDESSTATUSDESC FROM DELIVERY WHERE RECEIPTID = 2002"), "");
    EXPECT_EQ(root.Value("SELECT AUTOSENDED FROM DELIVERY WHERE RECEIPTID = 2002"), "False");
    // Company 2's EDM account has no adapter here: its documents stay as they were.
    EXPECT_EQ(root.Value("SELECT EINVSTATUSDESC FROM INVOICE WHERE RECEIPTID = 1101"), "<NULL>");

    for (const std::string line :
         {"Satış Faturası işlemleri  tamamlandı. Toplamda 4 adetten 3 adedi gönderildi.",
          "Satış İrsaliyesi işlemleri  tamamlandı. Toplamda 2 adetten 1 adedi gönderildi.",
          "eBelge (EDM) Dağıtım modülü yüklenemedi! Hesap atlandı.",
          "eBelge (SEN_eArsiv) Dağıtım modülü yüklenemedi! Hesap atlandı.",
          "Gönderim için entegratör bilgileri alındı. eBelge gönderim işlemleri tamamlandı."}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace morvant::service
