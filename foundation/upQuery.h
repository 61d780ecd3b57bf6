#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/Query.h"

// The query component of the data modules: the platform query plus lost-connection recognition, the
// connection's command time-out taken at every open, clean-up of the row before it is posted, a change log
// into LOGS, and a master-detail refresh through its own re-query.
namespace morvant::foundation {

// What the change log needs of the machine and the user; nothing in the system installs one, so the log
// stays inactive until something does.
class TChangeLogContext {
  public:
    virtual ~TChangeLogContext() = default;
    int UserID = 0;
    int CompanyID = 0;
    std::string ComputerName;
    // The table a one-table statement reads; empty otherwise.
    virtual std::string TableNameFromSQL(const std::string& sql) const;
};

// Process-wide; empty unless something installs a context (it stays owned by whoever installs it).
extern TChangeLogContext* ChangeLogContext;

// The data module that owns a query, as far as the change log reads it.
struct TQueryOwner {
    int Tag = 0;
};

class TupQuery;
// Sender, its connection, and the failure that was recognised (not taken over by the handler).
using TConnecitionnLostOlay = std::function<void(TupQuery& Sender, platform::db::Connection& Connection,
                                                 const std::exception& RaiseEx)>;

class TupQuery : public platform::db::Query {
  public:
    explicit TupQuery(std::string name = {}, TQueryOwner* owner = nullptr);
    ~TupQuery() override;

    TConnecitionnLostOlay OnConnectionLost;
    bool AutoDisconnect = false;
    bool NoLogs = false;
    std::string VPc;
    std::string VTableName;
    std::string VTrans;

    TQueryOwner* Owner() const { return owner_; }

    // The platform's operations, with a failure that means a lost connection handled before it is raised
    // again unchanged.
    void Open();
    std::int64_t ExecSQL();
    void Requery();
    bool CloseOpen();

    bool IsConnectionLosted(const std::exception& _ex);
    void CloseConnectionInternal();

  protected:
    void DoBeforeOpen() override;
    void DoBeforePost() override;
    void DoBeforeDelete() override;
    void MasterChanged() override;

  private:
    template <typename F>
    auto Guarded(F&& operation) -> decltype(operation());
    void CleanUpFields();
    void ClearZeroDateTimes();
    void WriteChangeLog(const std::string& action);

    TQueryOwner* owner_;
    std::unique_ptr<platform::db::Query> qryTemp_;
};

}  // namespace morvant::foundation
