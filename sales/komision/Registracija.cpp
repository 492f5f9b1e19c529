// The consignment book KR1: its tables and procedures, the year-end closing's screen, the
// register and dialog, the document's layout and declaration, and the repeated numbers an
// upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "sales/komision/DokumentKR1.h"
#include "sales/komision/EkranZatvaranjaKomisiona.h"
#include "sales/komision/F_KR1_Det.h"
#include "sales/komision/F_KR1_Lista.h"
#include "sales/komision/rptKomision.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::komision {

void registrujProcedure();
void registrujProcedureListi();

namespace {

// The document's fields with its register's columns first.
dokument::Opis deklaracijaKR1() {
    return forma::saRegistrom<F_KR1_Lista>({.kod = s("KR1"),
                                            .dijalog = s("F_KR1_Det"),
                                            .registar = s("F_KR1_Lista"),
                                            .zaglavlje = kTabelaKR1,
                                            .stavke = kTabelaStavkiKR1},
                                           kDokumentKR1, kStavkaKR1);
}

}  // namespace

void Registruj() {
    Shema::registruj({s("sales.komision"), 71, s(":/sales/komision/schema.sql"), {}});
    PonovljeniBrojevi::registruj(s("KR1"), s("Zag_Kr1"), s("Zkr_Br_Dok"),
                                 s("Zkr_Br_Dok_Ponovljen"));
    registrujProcedure();
    registrujProcedureListi();
    // The menu's stored process names the closing "clsKomision"; its screen asks and closes.
    modMetod::registruj(
        s("clsKomision"),
        {[]() -> QObject* { return new EkranZatvaranjaKomisiona; }, {s("ZatvaranjeKomisiona")}});
    modMetod::registruj(s("F_KR1_Lista"), {[] { return new F_KR1_Lista; }, {s("Show")}});
    modMetod::registruj(s("F_KR1_Det"), {[] { return new F_KR1_Det; }, {s("Show")}});
    report::registrujIzvestaj({s("rptKomision"), &rptKomision::napravi, &rptKomision::Primer});
    dokumenti::registruj({.kod = s("KR1"), .deklaracija = deklaracijaKR1()});
}

}  // namespace zorel::sales::komision
