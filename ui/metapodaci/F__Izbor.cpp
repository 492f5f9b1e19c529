/*
 * Feeds the generic chooser frame with callbacks that look a class up by name in the metadata and
 * turn its views into rows, columns and filter boxes. Pripremi has to run first, because it makes
 * kls_ and klsId_, which the list, column, filter and row-reading steps use. A chosen row ends in
 * uzmi, which fills the results for the caller. done then drops kls_ and the inputs and does not
 * touch those results.
 */
#include "ui/metapodaci/F__Izbor.h"

#include "core/Modalno.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"
#include "ui/metapodaci/Metapodaci.h"

#include <QPushButton>
#include <QTableView>
#include <cmath>

namespace zorel {
namespace msf = modStandardneFunkcije;

namespace {

const QString kIzvorIzbor = QStringLiteral("F__Izbor");
constexpr int kListaIzbor = 1;
constexpr int kFilter = 5;
constexpr int kIzborIzbor = 8;

using metapodaci::zaSvaki;

// The cast holds because opis() is private and only the F__Izbor constructor passes it on, so the
// frame given to these callbacks is an F__Izbor.
F__Izbor& izbor(IzborOkvir& o) { return static_cast<F__Izbor&>(o); }

// Gives 0 for a closed record set or one without the field, so 0 stands for "no key" wherever an
// id is taken from a row.
int kljucIzbor(const RecordSet& red, const QString& polje) {
    return red.IsOpen() && red.indeksPolja(polje) >= 0 ? red.value(polje).toInt() : 0;
}

}  // namespace

// Runs as an argument of the base constructor, before the F__Izbor members exist, so the callbacks
// capture nothing and reach the object through the frame they are given.
IzborOkvir::Opis F__Izbor::opis() {
    return {
        .ime = QStringLiteral("F__Izbor"),
        .naslov = QStringLiteral(" Izbor"),
        .velicina = {modRs::uPiksele(9000), modRs::uPiksele(6000)},
        .pretrage = {{"txtFilter", QString()}},  // box 0, bound to nothing until a load
        .lista = [](IzborOkvir& o) { return izbor(o).lista(); },
        .dugmad = {{"cmdOsvezi", QStringLiteral("Osveži listu za izbor"),
                    [](IzborOkvir& o) { o.ProcitajNa(false); }},
                   {"cmdIzmeni", QStringLiteral("Izmena"),
                    [](IzborOkvir& o) {
                        F__Izbor& f = izbor(o);
                        const int id = kljucIzbor(f.tekuci(), f.strPK);
                        if (f.tekuci().IsOpen()) f.otvoriDetalj(1, id);
                    }},
                   {"cmdDodaj", QStringLiteral("Unos"),
                    [](IzborOkvir& o) { izbor(o).otvoriDetalj(2, 0); }}},
        .uzmi = [](IzborOkvir& o, const RecordSet& red) { izbor(o).uzmi(red); },
        .sveZajedno = true,
        .dugmadLevo = true,
        .svakiPut = true,
        .koloneListe = [](IzborOkvir& o, const RecordSet& rs) { return izbor(o).kolone(rs); },
        .pretrageListe = [](IzborOkvir& o) { return izbor(o).filteri(); },
        .nadKolonama = "frmFilter",
        .udeli = true,
        .status = true,
        .kaoLista = true,
        .procitajIzabrani = [](IzborOkvir& o,
                               const RecordSet& red) { return izbor(o).procitaj(red); },
    };
}

F__Izbor::F__Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

// Defaulted here and not in the header, where clsKlase is only declared: unique_ptr needs the full
// type to delete it.
F__Izbor::~F__Izbor() = default;

// Needs strImeKlase set beforehand. Since done drops kls_, another showing has to come through
// here again.
void F__Izbor::Pripremi() {
    kls_ = std::make_unique<clsKlase>();
    klsId_ = kls_->DajId(strImeKlase);
}

void F__Izbor::Ponisti() {
    IzborOkvir::Ponisti();
    lngId = 0;
    blnIzabrano = false;
}

int F__Izbor::prviPrikaz(int vpId) { return metapodaci::prviPrikaz(*kls_, klsId_, vpId); }

RecordSet F__Izbor::lista() {
    if (!kls_) return RecordSet();
    return modOpsti::Prijavljeno(kIzvorIzbor, "UcitajListu", RecordSet(), [&] {
        kls_->IzlistajObjekteZaIzbor(klsId_, QString());
        return kls_->rsObjekti;
    });
}

// Every field of the list; only the properties of the first chooser view show, each as wide
// as its share of their widths.
std::vector<IzborOkvir::Kolona> F__Izbor::kolone(const RecordSet& rs) {
    std::vector<Kolona> k;
    if (!kls_ || !rs.IsOpen()) return k;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString ime = rs.definicija(i).ime;
        // Columns start hidden, so a field that no property names stays hidden. k keeps the field
        // order of rs, which lets the index from indeksPolja pick the column below.
        k.push_back({.polje = ime, .naslov = ime, .sirina = 0, .skrivena = true});
    }
    const int pri = prviPrikaz(kIzborIzbor);
    if (pri <= 0) return k;
    kls_->IzlistajSvojstvaPoVrstiPrikaza(klsId_, kListaIzbor, pri);
    const RecordSet svojstva = kls_->rsSvojstva;
    long long ukupno = 0;
    zaSvaki(svojstva, [&](const RecordSet& s) {
        ukupno += std::llround(msf::DajBrojPolja(s.value(QStringLiteral("Psv_Sirina"))));
    });
    const double sirinaGrida = modForm::Sirina(grid()) - 600;
    zaSvaki(svojstva, [&](const RecordSet& s) {
        const int i = rs.indeksPolja(msf::DajTekstPolja(s.value(QStringLiteral("Svoj_Ime"))));
        if (i < 0) return;
        Kolona& kol = k[size_t(i)];
        kol.skrivena = false;
        // With sirinaGrida 4000 and widths 20 and 60, ukupno is 80 and the columns get 1000 and
        // 3000. A zero total is replaced by 1 to avoid dividing by zero, and a grid narrower than
        // 600 gives width 0, not a negative one.
        kol.sirina = std::max(
            0,
            int(std::lround(std::llround(msf::DajBrojPolja(s.value(QStringLiteral("Psv_Sirina")))) *
                            sirinaGrida / double(ukupno == 0 ? 1 : ukupno))));
        kol.naslov = msf::DajTekstPolja(s.value(QStringLiteral("Psv_Labela")));
    });
    return k;
}

// Box k filters the field of the k-th property of the first filter view; box 0 always exists.
std::vector<IzborOkvir::Pretraga> F__Izbor::filteri() {
    std::vector<Pretraga> p;
    const int pri = kls_ ? prviPrikaz(kFilter) : 0;
    if (pri > 0) {
        kls_->IzlistajSvojstvaPoVrstiPrikaza(klsId_, kFilter, pri);
        zaSvaki(kls_->rsSvojstva, [&](const RecordSet& s) {
            p.push_back({"txtFilter", msf::DajTekstPolja(s.value(QStringLiteral("Svoj_Ime")))});
        });
    }
    if (p.empty()) p.push_back({"txtFilter", QString()});
    return p;
}

// The chosen row through the class's one-object SQL; none when it cannot be read.
RecordSet F__Izbor::procitaj(const RecordSet& red) {
    if (!kls_) return RecordSet();
    return modOpsti::Prijavljeno(kIzvorIzbor, "Odaberi", RecordSet(), [&] {
        kls_->VidiObjekat(klsId_, strPK, kljucIzbor(red, strPK));
        // The result is a clone because rsObjekat is a member of kls_, which done destroys, while
        // the chosen row has to outlast the chooser.
        return kls_->rsObjekat.IsOpen() ? kls_->rsObjekat.Clone() : RecordSet();
    });
}

// Answers from rsDet without looking at blnIzabrano, so after a cancel it can still give a field
// of an earlier choice.
QVariant F__Izbor::PoljeIzabranog(const QString& polje) const {
    if (!rsDet.IsOpen() || rsDet.Eof() || rsDet.indeksPolja(polje) < 0) return QVariant();
    return rsDet.value(polje);
}

void F__Izbor::uzmi(const RecordSet& red) {
    blnIzabrano = true;
    rsDet = red;
    lngId = kljucIzbor(rsDet, strPK);
}

// "Unos" (2, id 0) and "Izmena" (1, the current row's key) through the caller's detail form;
// the list read again standing on the form's id.
void F__Izbor::otvoriDetalj(int editMod, int id) {
    if (!frmDet) return;
    frmDet->setProperty("EditMod", editMod);
    frmDet->setProperty("lngId", id);
    Modalno::PrikaziModalno(frmDet);
    // frmDet is a QPointer, so a form destroyed while it was shown reads as null here and its
    // lngId is not touched.
    if (!frmDet) return;
    // "Unos" sent the id 0, so the row to stand on is whatever key the form left in its lngId; for
    // "Izmena" the id is already known.
    ProcitajNa(false, strPK, editMod == 2 ? frmDet->property("lngId").toInt() : id);
}

// A process of the class among the user's, then his rights on it; no process, no rights.
void F__Izbor::PrimeniPrava() {
    int procId = 0;
    zaSvaki(PravaSesije::Procesi(), [&](const RecordSet& p) {
        // The first match wins, and klsId_ > 0 keeps a process with an empty or zero Kls_Id from
        // matching a class that was not found.
        if (procId == 0 && p.indeksPolja(QStringLiteral("Kls_Id")) >= 0 &&
            p.value(QStringLiteral("Kls_Id")).toInt() == klsId_ && klsId_ > 0)
            procId = p.value(QStringLiteral("Proc_Id")).toInt();
    });
    bool dodaj = false;
    bool izmeni = false;
    if (procId > 0) {
        clsPravaPristupa prava;
        prava.DajPravaPristupa(procId);
        if (prava.rsJedno.IsOpen() && !prava.rsJedno.Eof()) {
            dodaj = msf::DajLogickoPolja(prava.rsJedno.value(QStringLiteral("Pp_Dodaj")));
            izmeni = msf::DajLogickoPolja(prava.rsJedno.value(QStringLiteral("Pp_Izmeni")));
        }
    }
    dugme(QStringLiteral("cmdDodaj"))->setEnabled(dodaj);
    dugme(QStringLiteral("cmdIzmeni"))->setEnabled(izmeni);
}

void F__Izbor::done(int r) {
    IzborOkvir::done(r);
    strImeKlase.clear();
    strPK.clear();
    kls_.reset();
}

}  // namespace zorel
