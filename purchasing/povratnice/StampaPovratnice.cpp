/*
 * Builds and hands over two printouts: the formal return for one document and the list by tax rate
 * for a period. For the formal one the header is read afresh by id, while the items come from the
 * caller's record set and are reshaped into the layout's row format. For the list, the registered
 * query for the code "ULPOV" supplies rows, which are then narrowed by the caller's filter. When
 * there is nothing to print from, the formal return ends quietly without a message.
 */
#include "purchasing/povratnice/StampaPovratnice.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/kalkulacije/ListaPoStopama.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "sales/povratnice/rptPovratnica_Dorazo.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaPovratnice {
namespace {

using okvirStampe::Tekst;
namespace msf = modStandardneFunkcije;

// The supplier's texts from its legal or natural person; false when the read found none.
bool dobavljacPovratnice(report::Izvestaj& r, int plId, int flId) {
    // A legal person takes precedence: the natural person is read only when plId is 0 or less. The
    // texts are collected first and set on the report at the end, so a failed read leaves the
    // report untouched.
    QString naziv, mesto, adresa, id, telefoni;
    if (plId > 0) {
        clsPravnaLica_BUS pl;
        if (!pl.Vidi(plId) || !pl.rsJedno.IsOpen() || pl.rsJedno.RecordCount() == 0) return false;
        pl.rsJedno.MoveFirst();
        naziv = Tekst(pl.rsJedno, "Pl_Naziv");
        mesto = Tekst(pl.rsJedno, "MES_NAZIV");
        adresa = Tekst(pl.rsJedno, "Pl_Adresa");
        id = s("PIB: ") + Tekst(pl.rsJedno, "Pl_PIB");
        telefoni = pl.DajTelefoneKaoString(plId, 0, 0);
    } else {
        clsFizickaLica_BUS fl;
        if (!fl.Vidi(flId) || !fl.rsJedno.IsOpen() || fl.rsJedno.RecordCount() == 0) return false;
        fl.rsJedno.MoveFirst();
        naziv = stampaIR::NazivFl(fl.rsJedno);
        mesto = Tekst(fl.rsJedno, "MES_NAZIV");
        adresa = Tekst(fl.rsJedno, "Fl_Adresa");
        id = s("JMBG: ") + Tekst(fl.rsJedno, "Fl_JMBG");
        telefoni = fl.DajTelefoneKaoString(flId);
    }
    okvirStampe::Postavi(r, "txtNaziv", naziv);
    okvirStampe::Postavi(r, "txtMesto", mesto);
    okvirStampe::Postavi(r, "txtAdresa", adresa);
    okvirStampe::Postavi(r, "txtPIB", id);
    okvirStampe::Postavi(r, "txtTelefonKupca", telefoni);
    return true;
}

// The firm's letterhead from its legal person and its first bank account.
void firmaPovratnice(report::Izvestaj& r) {
    // Unlike the supplier, a firm that cannot be read does not stop the printing.
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (pl.IsOpen() && pl.RecordCount() > 0) pl.MoveFirst();
    const int plId = int(okvirStampe::Broj(pl, "Pl_Id"));
    const QString mesto = Tekst(pl, "MES_NAZIV");
    okvirStampe::Postavi(r, "txtMestoRacuna", mesto);
    okvirStampe::Postavi(r, "txtFirma", Tekst(pl, "Pl_Naziv"));
    okvirStampe::Prikazi(r, "txtFirma", true);
    const std::pair<const char*, const char*> brojevi[] = {
        {"txtMaticniBroj", "Pl_Maticni_Broj"},
        {"txtRegistarskiBroj", "Pl_Registarski_Broj"},
        {"txtSifraDelatnosti", "Pl_Sifra_Delatnosti"},
        {"txtPoreskiBroj", "Pl_PIB"},
        {"txtPDVBroj", "Pl_PDV_Broj"}};
    for (const auto& [objekat, polje] : brojevi) okvirStampe::Postavi(r, objekat, Tekst(pl, polje));
    okvirStampe::Postavi(r, "txtAdresaFirme",
                         modStampa::SpojiAdresu(Tekst(pl, "Pl_Adresa"),
                                                Tekst(pl, "Mes_Postanski_Broj").trimmed(), mesto));
    // Without a usable id the phone lookup is skipped and the line is set to an empty text.
    okvirStampe::Postavi(
        r, "txtTelefoni",
        plId > 0 ? clsPravnaLica_BUS().DajTelefoneKaoString(plId, 0, 0) : QString());
    // The layout's texts are Unicode: the at sign prints as itself.
    okvirStampe::Postavi(r, "txtEmail", s("E-mail: ") + Tekst(pl, "Pl_EMail"));
    clsTekuciRacun tr;
    // When the lookup is skipped, the check on the list below leads to the empty account line.
    if (plId > 0) tr.Izlistaj(plId, 0);
    RecordSet& racuni = tr.rsLista;
    if (racuni.IsOpen() && racuni.RecordCount() > 0) {
        racuni.MoveFirst();
        okvirStampe::Postavi(
            r, "lblTekRac",
            s("Teku}i ra~un br: ") + Tekst(racuni, "Tr_Broj") + s(", ") + Tekst(racuni, "Banka"));
    } else {
        // Without an account the line stays empty.
        okvirStampe::Postavi(r, "lblTekRac", QString());
    }
}

}  // namespace

// Walks a clone, so the caller's current row, such as the one selected in a grid, does not move.
// The values are added by position and must follow the column order of NovaLista; the last two are
// fixed at 0 and an empty text.
RecordSet StavkeFormalne(const RecordSet& stavke) {
    RecordSet l = rptPovratnica_Dorazo::NovaLista();
    for (RecordSet r = stavke.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext()) {
        const auto b = [&](const char* p) { return okvirStampe::Broj(r, p); };
        QString naziv = Tekst(r, "Rob_Sifra").trimmed() + u' ' + Tekst(r, "Rob_Naziv");
        // The trimmed serial number only decides whether there is one to print. An article A12
        // named Pump with serial number 778 reads "A12 Pump, Ser. 778"; with blanks alone, nothing
        // is appended.
        const QString sb = Tekst(r, "Sb_Broj").trimmed();
        if (!sb.isEmpty()) naziv += s(", Ser. ") + Tekst(r, "Sb_Broj");
        l.dodajRed({b("Sup_ID"), b("Rob_ID"), b("Sup_Red_Br"), naziv, Tekst(r, "Jm_Oznaka"),
                    b("Sup_Kolicina"), b("Sup_Cena"), b("Sup_Prod_Cena"), 0.0, QString()});
    }
    // Closes the loading once all rows are in, before the list is handed to the layout.
    l.zavrsiUcitavanje();
    return l;
}

// Gives no report when the return is not found, when it names neither a legal nor a natural
// person, or when that person cannot be read. The caller has to test the result before using it.
std::optional<report::Izvestaj> Formalna(int zupId) {
    clsPovratnicaDobavljacu p;
    p.Vidi(zupId);
    if (!p.rsZJedno.IsOpen() || p.rsZJedno.RecordCount() == 0) return std::nullopt;
    p.rsZJedno.MoveFirst();
    const int plId = int(okvirStampe::Broj(p.rsZJedno, "Pl_Id"));
    const int flId = int(okvirStampe::Broj(p.rsZJedno, "Fl_Id"));
    if (plId <= 0 && flId <= 0) return std::nullopt;
    report::Izvestaj r = rptPovratnica_Dorazo::napravi();
    if (!dobavljacPovratnice(r, plId, flId)) return std::nullopt;
    okvirStampe::Postavi(r, "txtDatum",
                         okvirStampe::Datum(msf::DajDatumPolja(p.rsZJedno.value(s("Zup_Datum")))));
    okvirStampe::Postavi(r, "lblRacun", s("Povratnica br. ") + Tekst(p.rsZJedno, "Zup_Br_Dok"));
    const QString napomena = Tekst(p.rsZJedno, "Zup_Napomena");
    // A note of blanks alone counts as none, and its field is then hidden as well as emptied.
    const bool ima = !napomena.trimmed().isEmpty();
    okvirStampe::Prikazi(r, "txtNapomena", ima);
    okvirStampe::Postavi(r, "txtNapomena", ima ? okvirStampe::JedanRed(napomena) : QString());
    firmaPovratnice(r);
    // The layout variant depends on the session's setting and is applied after the texts are
    // filled in.
    if (sesija().strTipIR == QLatin1String("TIP 2")) rptPovratnica_Dorazo::Tip2(r);
    // The logo is set only if the layout has that object, so a layout without it still prints.
    if (report::Objekat* logo = r.objekat(s("imgLogo")))
        logo->putanja = rptPovratnica_Dorazo::Logo(sesija().strSlikePath);
    return r;
}

// The header comes from the database and the items from the caller, so the caller must pass the
// items of this same return.
void StampajFormalno(int zupId, const RecordSet& stavke) {
    if (!stavke.IsOpen()) return;
    std::optional<report::Izvestaj> r = Formalna(zupId);
    if (!r) return;
    okvirStampe::Predaj(r->slozi(StavkeFormalne(stavke)), true);
}

// An open end is replaced by a date far enough out to exclude nothing, and the same two dates
// serve both the query and the later filtering. The end is passed as the start of its day, yet
// that whole day counts, because the registered query takes the date part and adds one day. The
// caller's test decides on rows by conditions the query does not know.
RecordSet PoStopama(int zlgId, const QDate& od, const QDate& doDana,
                    const std::function<bool(const RecordSet&)>& prolazi) {
    const QDate pocetak = od.isValid() ? od : QDate(1900, 1, 1);
    const QDate kraj = doDana.isValid() ? doDana : QDate(9999, 12, 31);
    clsDokument d;
    d.IzlistajPoStopama(povratnice::kKod, zlgId, pocetak.startOfDay(), kraj.startOfDay());
    return kalkulacijaUR::ListaPoStopama(d.rsLista, 0, pocetak, kraj, prolazi);
}

// The heading uses the dates as given, not the substitutes, so an open start prints as an empty
// text after "Za razdoblje: ".
void StampajPoStopama(int zlgId, const QDate& od, const QDate& doDana,
                      const std::function<bool(const RecordSet&)>& prolazi) {
    const RecordSet lista = PoStopama(zlgId, od, doDana, prolazi);
    report::Izvestaj r = rptKalkulacije::rptMlpKalkulacije();
    okvirStampe::Postavi(r, "txtRazdoblje",
                         s("Za razdoblje: ") + od.toString(s("dd.MM.yyyy")) + s(", do: ") +
                             doDana.toString(s("dd.MM.yyyy")));
    okvirStampe::Predaj(r.slozi(lista), true);
}

}  // namespace zorel::stampaPovratnice
