#pragma once

#include <string>

#include "foundation/uUtility_eBelge.h"
#include "foundation/upMemoryData.h"

// A received UBL-TR document read into tables, so a screen or report can show it: header, parties, taxes,
// lines, orders, despatch advices and notes.
namespace morvant::core {

class TIncomingDocument {
  public:
    // Reads the file as a document of Kind; SenderACTID stamps the seller row. 0 when read, -1 when there is
    // no such file, -2 when it is no XML document. A value the tables cannot take raises, and then the tables
    // are left empty. The file comes from outside: it is parsed without network, DTD or external entities.
    int Read(const std::string& UBLFile, foundation::TDocumentType Kind, const std::string& SenderACTID);

    // The tables get their columns from Read.
    foundation::TupMemoryData qBaslik_{"qBaslik_"};
    foundation::TupMemoryData qAlici_{"qAlici_"};
    foundation::TupMemoryData qSatici_{"qSatici_"};
    foundation::TupMemoryData qBaslikVergi_{"qBaslikVergi_"};
    foundation::TupMemoryData qDetay_{"qDetay_"};
    foundation::TupMemoryData qDetayVergi_{"qDetayVergi_"};
    foundation::TupMemoryData qSiparisler_{"qSiparisler_"};
    foundation::TupMemoryData qIrsaliyeler_{"qIrsaliyeler_"};
    foundation::TupMemoryData qNotlar_{"qNotlar_"};
};

}  // namespace morvant::core
