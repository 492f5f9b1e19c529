/*
 * Edits one change of an asset's location or organisational unit. Procitaj fills the form from the
 * stored record or with defaults for a new one, cmdOS_Click takes over the chosen asset's quantity
 * and present place as the source, and Snimi checks the input and writes it through promene_.
 * EditMod steers this: 2 adds, 1 changes. The mapping kPromenaLokacije ties the columns to the
 * form's fields, so the methods address fields by column name. A location of -1 means none chosen,
 * because 0 can be the id of a location.
 */
#include "assets/promene/F_Promene_Lokacija_OS_Det.h"

#include "assets/os/clsOS_BUS.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

const QString kNaslovPromeneLokacije = S("Promene lokacije");
const QDate kBezDatumaPromene(1899, 12, 30);

// Blanks around the number are accepted; an empty text, "1,5" or a number too large for int is
// not.
bool ceoBroj(const QString& t) {
    bool ok = false;
    t.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

F_Promene_Lokacija_OS_Det::F_Promene_Lokacija_OS_Det(QWidget* parent)
    : Detalj(S("F_Promene_Lokacija_OS_Det"), S(" Promena lokacije OS"), parent) {
    // Has no selection form of its own, since choosing an asset must also fill the quantity and
    // the source fields; cmdOS_Click does it all.
    os_ = new VezaPolje("lblOS", "cmdOS", {}, this, &F_Promene_Lokacija_OS_Det::cmdOS_Click);
    const auto jedinica = [](const char* natpis, const char* dugme) {
        auto* v = new VezaPolje(
            natpis, dugme,
            {.forma = S("F_OJ_Izbor"), .id = "Oj_Id", .naziv = "Oj_Naziv", .pretvoriNaziv = false});
        v->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
        return v;
    };
    // Unlike the units, whose click is handled by the field itself, a location goes through
    // lokacija, which first requires an asset. The inner lambda copies the pointer v because it
    // runs long after this function has returned.
    const auto mesto = [this](const char* natpis, const char* dugme) {
        auto* v = new VezaPolje(natpis, dugme, {S("F_Lokacije_OS_Izbor"), "Los_Id", "Los_NAZIV"});
        v->naKlik(this, [this, v] { lokacija(v); });
        return v;
    };
    VezaPolje* ojIzvor = jedinica("lblOjIzvor", "cmdOjIzvor");
    VezaPolje* losIzvor = mesto("lblIzvornaLokacija", "cmdIzvornaLokacija");
    VezaPolje* ojPonor = jedinica("lblOjPonor", "cmdOjPonor");
    VezaPolje* losPonor = mesto("lblOdredisnaLokacija", "cmdOdredisnaLokacija");
    RedoviForme f(frmOsn);
    f.red(S("Osnovno sredstvo:"), os_);
    f.red(S("Izvorna org. jed.:"), ojIzvor);
    f.red(S("Izvorna lokacija:"), losIzvor);
    f.red(QString::fromUtf8("Odredišna org. jed.:"), ojPonor);
    f.red(QString::fromUtf8("Odredišna lokacija:"), losPonor);
    f.red(S("Redni broj:"), polje("txtRedniBroj", 9));
    f.red(S("Br. dok.:"), polje("txtBrDok", 30));
    f.red(S("Datum:"), new DatumPolje(S("dtDatum"), kBezDatumaPromene));
    f.red(QString::fromUtf8("Količina:"), polje("txtKolicina", 9));
    f.red(S("Napomena:"), polje("txtNapomena", 250));
    f.zavrsi();
    postaviTelo(frmOsn);
}

// Works on plain values only, without touching the form. The first failed check decides the
// message; an empty poruka means accepted.
F_Promene_Lokacija_OS_Det::Odbijanje F_Promene_Lokacija_OS_Det::ProveriUnos(const Unos& u) {
    const auto odbij = [](const char* poruka) {
        return Odbijanje{QLatin1String(poruka), kNaslovPromeneLokacije};
    };
    if (!u.os) return odbij("Osnovno sredstvo niste uneli !");
    if (u.redBr.trimmed().isEmpty() || u.brDok.trimmed().isEmpty())
        return odbij("Redni broj niste uneli !");
    // Comes after the test for blank, so a missing ordinal gets its own message rather than the
    // one for a badly typed number.
    if (!ceoBroj(u.redBr)) return odbij("Redni broj niste dobro uneli !");
    if (!ceoBroj(u.kolicina)) return odbij("Koli~inu niste dobro uneli !");
    // A change needs a full pair, both locations or both units. A source unit with only a target
    // location is refused, while one full pair is enough even if the other is half filled.
    if (!(u.losIzvor && u.losPonor) && !(u.ojIzvor && u.ojPonor))
        return {S("Promene lokacije niste uneli !"), S("Promene lokacija")};
    return {};
}

F_Promene_Lokacija_OS_Det::Unos F_Promene_Lokacija_OS_Det::unos() const {
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kPromenaLokacije, kolona);
    };
    const auto izabrano = [this](const char* kolona) {
        return forma::izabrano(*this, kPromenaLokacije, kolona);
    };
    // Units and locations are passed as chosen or not, rather than as ids, so a location with id 0
    // still counts as chosen.
    return {.os = os_->id() > 0,
            .redBr = otkucano("Plos_Red_Br"),
            .brDok = otkucano("Plos_Br_Dok"),
            .kolicina = otkucano("Plos_Kolicina"),
            .ojIzvor = izabrano("Oj_Id_Izvor"),
            .ojPonor = izabrano("Oj_Id_Ponor"),
            .losIzvor = izabrano("Los_Id_Izvor"),
            .losPonor = izabrano("Los_Id_Ponor")};
}

void F_Promene_Lokacija_OS_Det::Procitaj() {
    // The asset can be picked only while adding; a stored change keeps its asset.
    os_->dugme()->setVisible(EditMod != 1);
    PromenaLokacije z;
    RecordSet r;
    // When no row is found the set stays closed or at its end, and the code goes on to the
    // defaults below.
    if (EditMod != 2 && Plos_Id > 0) {
        promene_.Vidi(Plos_Id);
        r = promene_.rsJedno;
    }
    if (r.IsOpen() && !r.Eof()) {
        z = zapis::izReda(r, kPromenaLokacije);
        forma::prikazi(*this, kPromenaLokacije, z, true, true, {}, &r);
        return;
    }
    // A failure to get the next ordinal is reported but does not stop the form; the user can type
    // the number.
    try {
        z.lngRedBr = DajSledeciBroj(S("Promene_Lokacija_OS"), S("Plos_Red_Br"));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, objectName(), S("Form_Load"));
    }
    z.dtDatum = QDateTime(Sat::danas(), QTime(0, 0));
    z.lngKolicina = 1;
    // Marks both locations as not chosen; the default 0 would read as a real location. Snimi turns
    // -1 back into 0 before writing.
    z.lngLosIdIzvor = z.lngLosIdPonor = -1;
    // Empties the fields first, so nothing from an earlier record remains beside the defaults.
    forma::obrisi(*this, kPromenaLokacije);
    forma::prikazi(*this, kPromenaLokacije, z, false, true);
}

void F_Promene_Lokacija_OS_Det::cmdOS_Click() {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(f.get());
    const int osId = f->property("Os_Id").toInt();
    // No Os_Id means nothing was chosen, and the form stays as it was.
    if (osId <= 0) return;
    os_->postavi(osId, os_->zaPrikaz(f->property("Os_Naziv").toString()));
    // Proposes the asset's whole quantity, which the user can lower for a partial move.
    forma::prikaziVrednost(*this, kPromenaLokacije, "Plos_Kolicina",
                           f->property("Os_Kolicina").toInt());
    clsOS_BUS os;
    os.Vidi(osId, QDateTime(), 0);
    RecordSet& r = os.rsJedno;
    const bool ima = r.IsOpen() && !r.Eof();
    // Gives a null value when the asset was not found, so the source fields are reset instead of
    // keeping the place of a previously chosen asset.
    const auto v = [&](const char* k) { return ima ? r.value(QLatin1String(k)) : QVariant(); };
    forma::prikaziIzbor(*this, kPromenaLokacije, "Oj_Id_Izvor", v("Oj_Id_Trenutna"),
                        DajTekstPolja(v("Oj_Trenutna")));
    const QVariant los = v("Los_Id_Trenutna");
    forma::prikaziIzbor(*this, kPromenaLokacije, "Los_Id_Izvor", los.isNull() ? QVariant(-1) : los,
                        os_->zaPrikaz(DajTekstPolja(v("Lok_Trenutna"))));
}

// Nothing before an asset is chosen; a set location (also of id 0) is cleared, else chosen.
void F_Promene_Lokacija_OS_Det::lokacija(VezaPolje* v) {
    if (os_->id() <= 0) return;
    // Both location fields share this handler and are told apart by object name, so renaming
    // lblIzvornaLokacija in the constructor would make the source act on the target's column.
    const char* kolona =
        v->objectName() == S("lblIzvornaLokacija") ? "Los_Id_Izvor" : "Los_Id_Ponor";
    if (forma::izabrano(*this, kPromenaLokacije, kolona)) return v->obrisi();
    v->izaberi();
}

void F_Promene_Lokacija_OS_Det::Snimi() {
    const Odbijanje o = ProveriUnos(unos());
    // The form stays open after a refusal and nothing has been written.
    if (!o.poruka.isEmpty()) return void(modOpsti::PrikaziPoruku(4, 4, o.naslov, o.poruka));
    PromenaLokacije z;
    forma::procitaj(*this, kPromenaLokacije, z);
    // The -1 for no location becomes 0, while a real id such as 7 passes unchanged.
    for (int PromenaLokacije::*id :
         {&PromenaLokacije::lngLosIdIzvor, &PromenaLokacije::lngLosIdPonor})
        z.*id = std::max(z.*id, 0);
    if (EditMod == 2) {
        const int id = promene_.Dodaj(z);
        if (id == -1) return modOpsti::PrikaziGresku(kNaslovPromeneLokacije, S("Greska pri unosu"));
        // Any other result below 1 leaves the form open without a message from here.
        if (id < 1) return;
        // Set before accept, so whoever opened the form can read the new id once it closes.
        Plos_Id = id;
        accept();
        return;
    }
    // In any other mode nothing is written and the form stays open.
    if (EditMod != 1) return;
    if (!promene_.Izmeni(Plos_Id, z))
        return modOpsti::PrikaziGresku(kNaslovPromeneLokacije, S("Greska pri unosu"));
    accept();
}

#undef S

}  // namespace zorel
