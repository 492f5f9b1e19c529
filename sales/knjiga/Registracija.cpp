// The outgoing invoice book: its screen, the revenue lines of the invoices, the book entry dialog,
// the book's selection, the invoice chooser, the book layouts and the book's entry of an opening
// balance.
#include "core/modMetod.h"
#include "data/Greska.h"
#include "data/Shema.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "sales/knjiga/F_IR_Izbor.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "sales/knjiga/F_Ir_Knjiga_Det.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "sales/knjiga/rptKIR_Likvi.h"
#include "sales/knjiga/rptKnjigaIR.h"
#include "ui/IzborOkvir.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::knjiga {

void registrujProcedure();

namespace {

// An opening-balance line of a buyer as a value-only invoice "PS", ordinal 0, dated and due on
// the day.
int unosPocetnogStanja(const PrenosPocetnogStanja::Stavka& st, const QDate& dan, double vrednost) {
    clsZirKnjiga k;
    k.lngPlId = st.plId;
    k.lngFlId = st.flId;
    k.datDatum = k.datValuta = dan.startOfDay();
    k.lngRedBr = 0;
    k.strBrdok = QStringLiteral("PS");
    k.dblVrednost = vrednost;
    const int id = k.Dodaj();
    if (id < 0) throw Greska(QStringLiteral("clsZirKnjiga"), QStringLiteral("Dodaj"));
    return id;
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.knjiga"), 61, QStringLiteral(":/sales/knjiga/schema.sql"), {}});
    registrujProcedure();
    IzborOkvir::registruj(F_IR_Izbor, {QStringLiteral("Show")});
    modMetod::registruj(QStringLiteral("F_Ir_Knjiga_Det"),
                        {[] { return new F_Ir_Knjiga_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_IR_Knjiga_Sel"),
                        {[] { return new F_IR_Knjiga_Sel; }, {QStringLiteral("Show")}});
    report::registrujIzvestaj(
        {QStringLiteral("rptKnjigaIR"), &rptKnjigaIR::napravi, &rptKnjigaIR::Primer});
    report::registrujIzvestaj(
        {QStringLiteral("rptKIR_Likvi"), &rptKIR_Likvi::napravi, &rptKIR_Likvi::Primer});
    modMetod::registruj(QStringLiteral("F_Ir_Knjiga"),
                        {[] { return new F_Ir_Knjiga; }, {QStringLiteral("Show")}});
    PrenosPocetnogStanja::knjige().registruj(PrenosPocetnogStanja::kIzlazne, unosPocetnogStanja);
}

}  // namespace zorel::sales::knjiga
