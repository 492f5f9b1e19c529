// The pick lists of the legal persons (clsPravnaLica_BUS and clsPravnaLica_DAL members).
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_DAL.h"

namespace zorel {

clsPravnaLica_BUS& clsPravnaLica_BUS::deljeni() {
    static clsPravnaLica_BUS b;
    return b;
}

}  // namespace zorel
