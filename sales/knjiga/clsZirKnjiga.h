// clsZirKnjiga: an outgoing invoice as an entry of the invoice book. Here the load of the
// values that the closing of advances reads.
#pragma once

namespace zorel {

class clsZirKnjiga {
  public:
    int lngZirId = 0;
    int lngPorId = -1;  // -1 when the entry has no single rate
    double dblVrednost = 0;
    double dblPorez = 0;
    bool blnProknjizenoRob = false;

    // True when the invoice was loaded; false on an error, also when it does not exist.
    bool PostaviSvojstva(int lngZirId);
};

}  // namespace zorel
