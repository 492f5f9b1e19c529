// What the scheme copy hands to the stock-location mapping dialog (Izb_Mapiranje_Lagera), which
// it opens by name: the mapping rows as the caller filtered them. The rows are shared, so every
// target the user sets stays in the caller's mapping whichever button closes the dialog.
#pragma once
#include "data/RecordSet.h"

namespace zorel {

class MapiranjeLagera {
  public:
    virtual ~MapiranjeLagera() = default;
    virtual void postaviMapu(const RecordSet& rsMapLag) = 0;
};

}  // namespace zorel
