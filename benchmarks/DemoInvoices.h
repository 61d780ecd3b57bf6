#pragma once

#include <string>

#include "platform/db/Connection.h"

// The benchmarks' invoices, added to the demo database of company 1 in its working period.
namespace morvant::benchmarks {

// A waiting e-invoice to the demo's first customer: `lines` lines of 100 units at 450 with 1 % VAT, receipt
// number "ANA20260000<receipt>".
inline void AddInvoice(platform::db::Connection& connection, int receipt, int lines) {
    namespace db = platform::db;
    const std::string n = std::to_string(lines);
    connection.ExecScript("BEGIN");
    connection.ExecSQL(
        "INSERT INTO INVOICE (COMPANYID, CPERIODID, RECEIPTID, TRANSTYPE, RECEIPTTYPE, SALESTYPE, STATUS, "
        "RECEIPTNO, TRANSDATE, INSERTDATE, DUEDATE, DUEDAY, ACTID, NOTEID, EMPLOYEENAME, CURRCODE, CURREXC, "
        "PAYMENTMEANSCODE, PRODUCTSUM, VATSUM, BREAKTOTAL, TOTAL, CURRTOTAL, EINVTYPE) VALUES (1, 102, " +
        std::to_string(receipt) + ", 101, 1, 4, 2, 'ANA20260000" + std::to_string(receipt) +
        "', '2026-12-12 10:00:00', '2026-12-12 10:00:00', '2027-01-11 00:00:00', 30, 1, 1, 'Selin Koç', "
        "'TL', "
        "1, '1', 45000.00 * " +
        n + ", 450.00 * " + n + ", 45000.00 * " + n + ", 45450.00 * " + n + ", 45450.00 * " + n + ", 1)");
    for (int item = 1; item <= lines; ++item) {
        connection.Execute(
            "INSERT INTO INVOICEITEM (COMPANYID, CPERIODID, RECEIPTID, ITEMNO, ACTIONCODE, STOCKID, UNITID, "
            "QTYSELECT, QUANTITY, PRICE, CURRPRICE, TOTAL, CURRTOTAL, NETTOTAL, VAT, VATTOTAL) VALUES (1, "
            "102, "
            "?, ?, 'STOCK', 1, 2, 1, 100, 450.00, 450.00, 45000.00, 45000.00, 45000.00, 1, 450.00)",
            {db::Variant(receipt), db::Variant(item)}, 30);
    }
    connection.ExecScript("COMMIT");
}

}  // namespace morvant::benchmarks
