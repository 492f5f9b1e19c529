#include "stock/izbor/F_Slg_Izbor_Za_Porudzbu.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/izbor/PretragaPozicija.h"
#include "ui/RecordSetModel.h"

#include <QAbstractItemView>
#include <QTableView>

namespace zorel {
namespace {

const QVector<KolonaIzbora> kKoloneSlgIzborZaPorudzbu{
    {QStringLiteral("Rob_Sifra"), QStringLiteral("[ifra"), 800},
    {QStringLiteral("Rob_Naziv"), QStringLiteral("Naziv robe"), 3500},
    {QStringLiteral("Zlg_Naziv"), QStringLiteral("Lager"), 1500},
    {QStringLiteral("Izdavac"), QStringLiteral("Izdava~"), 1500},
    {QStringLiteral("Knj_Autor"), QStringLiteral("Autor"), 1500},
    {QStringLiteral("Stanje"), QStringLiteral("Zaliha"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Porudzba"), QStringLiteral("Porud`bina"), 1000, QStringLiteral("##,##0.00")},
    {QStringLiteral("Rob_Cena"), QStringLiteral("VP cena"), 1000, QStringLiteral("##,##0.00")},
};

// The local copy of the list, with the quantity to order.
RecordSet lokalnaLista(RecordSet izvor) {
    RecordSet l = RecordSet::napravi({{QStringLiteral("Rob_ID"), AdoTip::adInteger, 4},
                                      {QStringLiteral("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                      {QStringLiteral("Rob_Naziv"), AdoTip::adVarWChar, 255},
                                      {QStringLiteral("Zlg_Naziv"), AdoTip::adVarWChar, 100},
                                      {QStringLiteral("Izdavac"), AdoTip::adVarWChar, 150},
                                      {QStringLiteral("Knj_Autor"), AdoTip::adVarWChar, 150},
                                      {QStringLiteral("Stanje"), AdoTip::adDouble, 8},
                                      {QStringLiteral("Porudzba"), AdoTip::adDouble, 8},
                                      {QStringLiteral("Rob_Cena"), AdoTip::adDouble, 8},
                                      {QStringLiteral("Prod_Cen"), AdoTip::adDouble, 8}});
    if (!izvor.IsOpen()) return l;
    using I = IzborPozicije;
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
        l.dodajRed({I::vr(izvor, "Rob_Id"), I::vr(izvor, "Rob_Sifra"), I::vr(izvor, "Rob_Naziv"),
                    I::vr(izvor, "Zlg_Naziv"), I::vr(izvor, "Izdavac"), I::vr(izvor, "Knj_Autor"),
                    I::broj(izvor, "Stanje"), I::vr(izvor, "Porudzba"), I::vr(izvor, "Rob_Cena"),
                    I::broj(izvor, "Prod_Cen")});
    l.zavrsiUcitavanje();
    return l;
}

}  // namespace

F_Slg_Izbor_Za_Porudzbu::F_Slg_Izbor_Za_Porudzbu(const Ulaz& u, QWidget* parent)
    : IzborPozicije("F_Slg_Izbor_Za_Porudzbu",
                    {{"txtSifra", "Rob_Sifra", 1},
                     {"txtNaziv", "Rob_Naziv", 3},
                     {"txtLager", "Zlg_Naziv", 1},
                     {"txtIzdavac", "Izdavac", 1}},
                    rez, parent),
      ulaz(u),
      lngPlId_(u.lngPlId),
      lngZuporId_(u.lngZuporId) {
    model_->setIzmenljivaPolja({QStringLiteral("Porudzba")});
    Z_Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
}

void F_Slg_Izbor_Za_Porudzbu::Otvori() {
    ulaz.lngPlId = lngPlId_;
    ulaz.lngZuporId = lngZuporId_;
    // Without an order: one position chosen, of the supplier's books or else of every
    // location.
    if (ulaz.lngZuporId > 0 || ulaz.lngPlId > 0)
        slg_.NapuniListuZaPorudzbenicu(ulaz.lngPlId);
    else
        slg_.NapuniListuSaSvimLagerima();
    vezi(lokalnaLista(slg_.rsLista), kKoloneSlgIzborZaPorudzbu, 0);
    postaviPrvoPolje(false, {});
}

void F_Slg_Izbor_Za_Porudzbu::Filtriraj(QLineEdit* promenjen) {
    filtrirajJednimPoljem(promenjen, {});
}

bool F_Slg_Izbor_Za_Porudzbu::postaviPorudzbu(int red, double kolicina) {
    const int k = lista_.IsOpen() ? lista_.indeksPolja(QStringLiteral("Porudzba")) : -1;
    if (k < 0 || red < 0 || red >= brojRedova()) return false;
    return pretraga_->setData(pretraga_->index(red, k), kolicina, Qt::EditRole);
}

bool F_Slg_Izbor_Za_Porudzbu::poruci() {
    const auto p = DokumentiIzbora::porudzbenica();
    if (!p) return true;
    try {
        Transakcija t;
        int redBr = 0;
        // Every row with a quantity, also those the search hides.
        RecordSet l = model_->recordSet().Clone();
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            const double kolicina = broj(l, "Porudzba");
            if (kolicina <= 0) continue;
            DokumentiIzbora::StavkaPorudzbenice s;
            s.lngZuporId = ulaz.lngZuporId;
            s.lngRobId = vr(l, "Rob_ID").toInt();
            s.lngRedBr = ++redBr;
            s.strOpis = modStandardneFunkcije::DajTekstPolja(vr(l, "Rob_Naziv"));
            s.dblKolicina = kolicina;
            s.dblCena = broj(l, "Rob_Cena");
            if (p->DodajStavku(s) <= 0) {
                t.Odbaci();
                return false;
            }
        }
        t.Potvrdi();
    } catch (const Greska& g) {
        modOpsti::PrijaviGresku(g, QStringLiteral("F_Slg_Izbor_Za_Porudzbu"),
                                QStringLiteral("cmdOdaberi_Click"));
        return false;
    }
    return true;
}

// With an order, confirming orders the typed quantities and gives no row back; without one it
// gives the chosen row's article, name, unit and prices.
void F_Slg_Izbor_Za_Porudzbu::Uzmi(const RecordSet& red) {
    if (ulaz.lngZuporId > 0) return;
    rez.uzmi(red);
    rez.Prod_Cen = broj(red, "Prod_Cen");
}
bool F_Slg_Izbor_Za_Porudzbu::UzmiPrazno() { return true; }
bool F_Slg_Izbor_Za_Porudzbu::PreZatvaranja() { return ulaz.lngZuporId <= 0 || poruci(); }

}  // namespace zorel
