// The fixed-asset code lists: categories, statuses, locations (per firm), accounting and tax
// depreciation groups and activity types with their allowed status changes, each a declaration
// on the code-list frames; the depreciation kinds are read only and have a chooser alone.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/IzborOkvir.h"

namespace zorel::assets {

extern const sifarnici::Sifarnik kKategorijeOS;
extern const sifarnici::Sifarnik kStatusOS;
extern const sifarnici::Sifarnik kLokacijeOS;
extern const sifarnici::Sifarnik kAmortizacioneGrupe;
extern const sifarnici::Sifarnik kAmortizacionePoreskeGrupe;
extern const sifarnici::Sifarnik kTipoviAktivnostiOS;

// The next two-digit category code; past "99" the user is told that every code is taken and
// the proposal is empty.
QString sledecaSifraKategorije();

// The accounting groups by code or name (Amgr_Id, Amgr_Stopa, Amgr_Sifra, Amgr_Naziv), the
// depreciation kinds (Va_Id, Va_Naziv) and the activity types offered for an asset
// (Taos_Id, Taos_Naziv and five flags; asset 0 gives every type).
IzborOkvir::Opis F_Amortizacione_Grupe_Izbor();
IzborOkvir::Opis F_Vrste_Amortizacija_Izbor();
IzborOkvir::Opis F_Aktivnosti_OS_Tip_Izbor();

// The depreciation kinds' list procedure; registrujSifarnike registers all of the above.
void registrujProcedure();
void registrujSifarnike();

}  // namespace zorel::assets
