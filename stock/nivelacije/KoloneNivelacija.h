// The columns of the price-levelling register's two grids (header Z_Grid, lines S_Grid), which
// other areas print a levelling with.
#pragma once
#include "ui/forma/modRs.h"

namespace zorel::KoloneNivelacija {

modRs::KoloneGrida Zaglavlje();
// "Nova cena bez PDV" shows only for the business kind "KNJIZARA".
modRs::KoloneGrida Stavke();

}  // namespace zorel::KoloneNivelacija
