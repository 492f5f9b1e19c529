// The register's invoice prints: the checks before a print, the two dispatch tables and the
// walk that prints every invoice from the current row on.
#include "core/Modalno.h"
#include "core/Promasaji.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/IzborOkvir.h"
#include "ui/admin/jezici/F_Jezici_Izbor.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Without a layout value no print command has a layout: said once, instead of printing nothing.
bool imaTipRacuna() {
    if (!sesija().strTipIR.trimmed().isEmpty()) return true;
    modOpsti::PrikaziPoruku(1, 2, s("[tampa"),
                            s("Tip ra~una nije zadat (parametar \"Tip IR\"): ra~un se ne "
                              "mo`e od{tampati."));
    return false;
}

}  // namespace

bool F_Ir_Lista::imaStavki() {
    if (brojRedova() == 0 || tekuciRed() < 0) return false;
    const RecordSet& st = rsStavke();
    return st.IsOpen() && st.RecordCount() > 0;
}

void F_Ir_Lista::pokreniStampu(const QString& rutina, bool pregled, int jzId) {
    const stampaIR::Rutina* r = stampaIR::nadjiRutinu(rutina);
    if (!r) return;
    stampaIR::Poziv p;
    p.zirId = tekuciId();
    p.zlgId = int(DajBrojPolja(vrednost(s("Zlg_Id"))));
    p.otp = int(DajBrojPolja(vrednost(s("Otp"))));
    p.plId = int(DajBrojPolja(vrednost(s("Pl_Id"))));
    p.sortStavki = rsStavke().Sort();
    p.pregled = pregled;
    p.osveziTekuciRed = [this](int zirId) { OsveziTekuciRed(zirId); };
    p.prikaziStavke = [this] { PrikaziStavke(); };
    p.stavke = &rsStavke();
    p.devize = inostrani() && devize();
    p.jzId = jzId;
    const promasaji::Opseg opseg(rutina);  // names the print in the record of missing names
    (*r)(p);
}

bool F_Ir_Lista::NeplaceniPotvrdjeni() {
    int plId = int(DajBrojPolja(vrednost(s("Pl_Id"))));
    if (sesija().lngFakturnoOgranicenje <= 0 || plId <= 0) return true;
    clsZirKnjiga knjiga;
    if (knjiga.DajNeplaceneRacune(plId) != 0) return false;
    const int broj = knjiga.rsLista.RecordCount();
    return broj <= sesija().lngFakturnoOgranicenje ||
           modOpsti::PrikaziPoruku(3, 2, s("Fakturisanje"),
                                   s("Kupac ima nepla}enih ra~una: ") + QString::number(broj) +
                                       s(". Jeste li sigurni da `elite od{tampati ra~un?")) !=
               modOpsti::IzlazNe;
}

void F_Ir_Lista::StampajRacun(bool blnPregled) {
    if (!imaStavki() || !imaTipRacuna()) return;
    // Under full locking only an invoice posted to stock is printed.
    if (sesija().blnPotpunoZakljucavanje && !DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return;
    if (!NeplaceniPotvrdjeni()) return;
    const auto izbor = stampaIR::RutinaRacuna(sesija().strTipIR);
    if (izbor) pokreniStampu(izbor->rutina, izbor->zastavicaKomande ? blnPregled : true);
}

void F_Ir_Lista::StampajPojedinacno() {
    if (!imaStavki() || !imaTipRacuna()) return;
    const auto izbor = stampaIR::RutinaPojedinacno(sesija().strTipIR);
    if (izbor) pokreniStampu(izbor->rutina, true);
}

void F_Ir_Lista::StampajDevizniRacun() {
    if (brojRedova() == 0 || !imaTipRacuna()) return;
    int jzId = 1;
    if (sesija().blnVisejezicnost) {
        IzborOkvir izbor(F_Jezici_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        jzId = izbor.property("Jz_Id").toInt();
    }
    // An empty posted flag does not stop the print.
    const QVariant proknjizeno = vrednost(s("Zir_Proknjizeno"));
    if (sesija().blnJednosmernoKnjizenje && !proknjizeno.isNull() && !DajLogickoPolja(proknjizeno))
        return;
    const auto izbor = stampaIR::RutinaDeviznog(sesija().strTipIR);
    if (!izbor) return;
    pokreniStampu(izbor->rutina, true, izbor->jezik == stampaIR::JezikRutine::Izabrani ? jzId : 0);
}

void F_Ir_Lista::StampaSvihRacuna() {
    if (brojRedova() > 0 && !imaTipRacuna()) return PrikaziStavke();
    for (int r = std::max(tekuciRed(), 0); r < brojRedova(); ++r) {
        // Moving the row reloads the lines once, for the invoice being asked about.
        blnListaSpremna = false;
        PostaviRed(r);
        blnListaSpremna = true;
        PrikaziStavke();
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, s("[tampa ra~una"),
            s("@elite li od{tampati ra~un br. ") + DajTekstPolja(vrednost(s("Zir_Red_Br"))));
        if (odgovor == modOpsti::IzlazOdustajem) return PrikaziStavke();
        if (odgovor == modOpsti::IzlazDa) radnja("StampajRacun", [this] { StampajRacun(false); });
    }
    if (brojRedova() > 0) {
        blnListaSpremna = false;
        Zadnji();
        blnListaSpremna = true;
    }
    PrikaziStavke();
}

}  // namespace zorel
