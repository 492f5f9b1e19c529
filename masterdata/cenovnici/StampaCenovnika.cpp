// Printing of price lists: one list of clsCenovnik and the price list of a stock location of
// clsRoba, both through rptCenovnik.
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/cenovnici/clsCenovnik.h"
#include "masterdata/cenovnici/rptCenovnik.h"
#include "ui/dijalozi/Izbori.h"

#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

using parametri::ceo;

// Shows two choices and returns the number of the one taken, 1 or 2. OdstampajCenovnik treats 0 as
// giving up and stops.
int opcijaStampaCenovnika(const char* prva, const char* druga) {
    izbori::Opcije o;
    o.lngBrojOpcija = 2;
    o.strNaziv1 = QString::fromUtf8(prva);
    o.strNaziv2 = QString::fromUtf8(druga);
    izbori::Prikazi(o);
    return o.lngOpcija;
}

}  // namespace

void clsCenovnik::IzlistajZaStampu(int zcId, int trId, int grpId) {
    // Must come before the title is read: ZaStampu calls Vidi, which fills rsZJedno. If the header
    // could not be read, the title stays empty and the report is still shown.
    RecordSet rs = ZaStampu(zcId, trId, grpId);
    QString naslov;
    if (rsZJedno.IsOpen() && rsZJedno.RecordCount() > 0) {
        rsZJedno.MoveFirst();
        naslov = DajTekstPolja(rsZJedno.value(S("Zc_NAZIV")));
    }
    rptCenovnik::Prikazi(rs, naslov, S("Cenovnik"));
}

// rsLista is replaced only by an open set. After an exception or a failed call it keeps what it
// held before, and the caller gets no signal, so OdstampajCenovnik examines the set itself.
void clsRoba::IzlistajCenovnik(int zlgId, bool samoSaKolicinama, int grpId) {
    try {
        RecordSet rs = DBAccess().RunSPReturnRS(
            S("s_Roba_Cenovnik"),
            {ceo("@ZlgId", zlgId), parametri::logicki("@SamoSaZalihom", samoSaKolicinama),
             ceo("@GrpId", grpId)});
        if (rs.IsOpen()) rsLista = std::move(rs);
    } catch (const std::exception&) {
    }
}

void clsRoba::IzlistajCenovnikZaKafic() {
    try {
        RecordSet rs = DBAccess().RunSPReturnRS(S("s_Roba_Cenovnik_Za_Kafic"));
        if (rs.IsOpen()) rsLista = std::move(rs);
    } catch (const std::exception&) {
    }
}

// Fills rsLista by one of two listings, copies it into a set with the report's fields and shows
// that. For the activity "UGOSTITELJ" there are no questions at all. Otherwise a zlgId of 0 asks
// for the stock location first, then come stock and groups, and giving up at one of the first
// three dialogs prints nothing.
void clsRoba::OdstampajCenovnik(int zlgId) {
    QString naziv;
    const bool ugostitelj = sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ");
    if (ugostitelj) {
        IzlistajCenovnikZaKafic();
    } else {
        if (zlgId == 0) {
            // The form is kept in the pointer because the chosen id and name are read from it
            // after the dialog has closed.
            std::unique_ptr<QObject> o(modMetod::NapraviFormu(S("F_Zlg_Izbor")));
            if (!o) return modMetod::MeniNijeDefinisan();
            Modalno::PrikaziModalno(o.get());
            zlgId = o->property("Zlg_Id").toInt();
            if (zlgId <= 0) return;
            naziv = DajTekstPolja(o->property("Zlg_Naziv"));
        }
        // 1 limits the list to articles in stock, 2 takes the rest too; the listing receives this
        // as zaliha == 1.
        const int zaliha = opcijaStampaCenovnika("Samo robu sa zalihom", "I robu bez zalihe");
        if (zaliha == 0) return;
        const int grupe = opcijaStampaCenovnika("Sve grupe roba", "Samo odre|enu grupu");
        if (grupe == 0) return;
        // 0 is what the choice of all groups passes on. The same value results when the group
        // chooser cannot be made or gives no positive id.
        int grpId = 0;
        if (grupe == 2) {
            std::unique_ptr<QObject> g(modMetod::NapraviFormu(S("F_Grp_Izbor")));
            if (g) {
                Modalno::PrikaziModalno(g.get());
                grpId = qMax(0, g->property("Grp_Id").toInt());
            }
        }
        IzlistajCenovnik(zlgId, zaliha == 1, grpId);
    }
    // The report's set in its field order; an empty list prints its frame.
    RecordSet rs = RecordSet::napravi({{S("Rob_Id"), AdoTip::adInteger, 4},
                                       {S("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {S("Rob_Naziv"), AdoTip::adVarWChar, 150},
                                       {S("Jm_Oznaka"), AdoTip::adVarWChar, 20},
                                       {S("Grp_Red_Br"), AdoTip::adInteger, 4},
                                       {S("Grp_Naziv"), AdoTip::adVarWChar, 100},
                                       {S("Cena_Bez_Pdv"), AdoTip::adDouble, 8},
                                       {S("Por_Stopa"), AdoTip::adDouble, 8},
                                       {S("Cena_Sa_Pdv"), AdoTip::adDouble, 8}});
    RecordSet& l = rsLista;
    // The price column is looked for by name first, so an unopened set, or one without that
    // column, skips the copying and leads to the blank row below.
    if (l.IsOpen() && l.indeksPolja(S("Cena_Sa_PDV")) >= 0)
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            rs.AddNew();
            // Field names differ in case between the two sets, as in Rob_NAZIV and Rob_Naziv.
            // Texts and the group ordinal pass through the conversion helpers, while prices and
            // the rate are copied as they come.
            rs.setValue(S("Rob_Id"), l.value(S("Rob_Id")));
            rs.setValue(S("Rob_Sifra"), l.value(S("Rob_Sifra")));
            rs.setValue(S("Rob_Naziv"), DajTekstPolja(l.value(S("Rob_NAZIV"))));
            rs.setValue(S("Jm_Oznaka"), DajTekstPolja(l.value(S("Jm_Oznaka"))));
            rs.setValue(S("Grp_Red_Br"), int(DajBrojPolja(l.value(S("Grp_Red_Br")))));
            rs.setValue(S("Grp_Naziv"), DajTekstPolja(l.value(S("Grp_NAZIV"))));
            rs.setValue(S("Cena_Bez_Pdv"), l.value(S("Cena_Bez_Pdv")));
            rs.setValue(S("Por_Stopa"), l.value(S("Por_Stopa")));
            rs.setValue(S("Cena_Sa_Pdv"), l.value(S("Cena_Sa_PDV")));
            rs.Update();
        }
    // One row with empty texts stands in for an empty list; its numeric fields are not set. It
    // also guarantees a row for the MoveFirst that follows without a count test.
    if (rs.RecordCount() == 0) {
        rs.AddNew();
        for (const char* t : {"Rob_Sifra", "Rob_Naziv", "Jm_Oznaka", "Grp_Naziv"})
            rs.setValue(QLatin1String(t), QString());
        rs.Update();
    }
    rs.MoveFirst();
    const QString naslov = ugostitelj ? S("Cenovnik") : S("Cenovnik - ") + naziv;
    rptCenovnik::Prikazi(rs, naslov, S("Lager"));
}

}  // namespace zorel

#undef S
