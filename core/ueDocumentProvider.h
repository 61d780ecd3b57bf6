#pragma once

#include "foundation/uUtility_eBelge.h"
#include "platform/db/DataSet.h"
#include "platform/db/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Integrator accounts: one row of EINVENTEGRATOR, a company's account with one integrator for one or more
// document kinds, and the list of a company's accounts.
namespace morvant::core {

using platform::db::DateTime;

class tEProvider {
  public:
    explicit tEProvider(std::string aProviderName = {});

    // Copies every value of Source, CallerID included; a missing Source changes nothing.
    void Assign(const tEProvider* source);

    // The sender's number: the tax number, or the identity number when there is none.
    std::string GetTCKVKN() const { return VKN.empty() ? TCK : VKN; }

    // The address of the kind's service: e-despatch, producer-receipt, otherwise the e-invoice service.
    const std::string& ServiceURL(foundation::TDocumentType Kind) const {
        return Kind == foundation::TDocumentType::dteDespatch  ? IrsWsURL
               : Kind == foundation::TDocumentType::dteGrowers ? MusWsURL
                                                               : wsURL;
    }

    std::string Provider;  // account code (ENTEGRATORCODE)
    std::string Corporate;
    std::string CompanyName;
    std::int32_t UNIID = 0;
    std::string Description;
    std::string VKN;  // tax number, 10 digits
    std::string TCK;  // identity number of a person, 11 digits
    std::string TICSICNO;
    std::string MERSISNO;
    std::int32_t CompanyID = 0;
    std::string SubeKodu;
    std::string UserName;
    std::string Password;
    std::string TempCode;
    std::string wsURL;     // e-invoice and e-archive service
    std::string TokenURL;  // log-in service
    std::string PDFFileDateFormat;
    std::string XMLFileDateFormat;
    std::string GULURL;    // the tax authority's user-list service
    std::string IrsWsURL;  // e-despatch service
    std::string MusWsURL;  // producer-receipt service
    std::string wsUserURL;
    bool IsDefault = false;
    std::string CallerID;  // the tick counter at creation, hexadecimal, at least 4 digits
    std::string Etiket;    // sender's mailbox alias
    std::string EtiketPK;  // sender's post-box alias
    std::string DataMapperFile;
    DateTime RegisterDate;
    DateTime FaturaTarih;
    DateTime RegisterDateeArsiv;
    DateTime RegisterDateeDesPatch;
    bool TempFromReceipt = false;
    bool SerieFromGroup = false;
    bool SerieFromReceiptType = false;
    bool TempManual = false;
    std::int32_t ProviderId = 0;
    bool ProviderEarsiv = false;
    bool eDocSendNow = false;
    bool DocSendToDraft = false;
    bool TestAccount = false;
    bool isOffLine = false;
    // The company's address block.
    std::string A_ContactName, A_WEB, A_Country, A_City, A_Address1, A_Address2, A_Address3, A_Town,
        A_PostCode, A_PhoneAreaCode, A_Phone1, A_Email, A_Fax, A_TaxOffice;
    // The seller's branch.
    std::string S_BranchName, S_Country, S_City, S_Address1, S_Address2, S_Address3, S_Town, S_PostCode,
        S_PhoneAreaCode, S_Phone1, S_Email, S_Fax, S_TicSicNo;
};

// The accounts of one company. The list owns its accounts: clearing or reloading it releases them.
class tProviderList {
  public:
    explicit tProviderList(std::int32_t aCompanyID = -1) : thisCompanyID(aCompanyID) {}

    int Count() const { return static_cast<int>(fList.size()); }
    // Nil outside 0 .. Count - 1.
    tEProvider* Get(int index) const;
    // Appends and answers the new entry's index.
    int Add(std::unique_ptr<tEProvider> aProvider);
    void Clear() { fList.clear(); }

    // The company's default account for a kind: first among the accounts marked default, then among all;
    // for the e-invoice the first one, otherwise the first whose code holds the kind's word. Nil when none.
    tEProvider* GetDefaultProvider(foundation::TDocumentType providerTur) const;

    // Replaces the entries by the accounts the SQL text selects. A failure stops the loading and is logged;
    // the accounts read so far stay.
    void AddProviderFromDB(const std::string& sql);
    // Loads the accounts of one company that suit one document kind; SQLEk is further SQL of the caller.
    void AddProviderFromDB2(std::int32_t companyID, foundation::TDocumentType documentType,
                            std::string_view sqlEk = {});

    std::int32_t thisCompanyID;

  private:
    std::vector<std::unique_ptr<tEProvider>> fList;
};

// The current company's tax number (COMPANY.TAXNO), empty when it has none.
std::string CompanyTaxNumber();

// One account from the EINVENTEGRATOR row the data set stands on. CompanyTaxNo decides whether TCVKN is a tax
// or an identity number. An account without an address block takes the company's. A missing column raises.
std::unique_ptr<tEProvider> CreateProviderFromRow(const platform::db::DataSet& row,
                                                  const std::string& companyTaxNo);

// The process's one account list; its company is -1 until a load sets it.
extern tProviderList ProviderList;

}  // namespace morvant::core
