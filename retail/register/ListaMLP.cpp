/*
 * Prepares the data of the register's two grids and carries out the changes made to lines, payment
 * cards and whole receipts. Lista and Stavke turn query results into record sets with a fixed set
 * of fields, while Red and UpisiStavku bring a single receipt or line from its object into the
 * same shape, so the two routes have to agree on field names and labels. DodajStavku prices and
 * stores a chosen article, and IzmenaCelije stores one edited cell; PomeriPopuste repeats the
 * latter for all lines within one transaction. Kopiraj also works in a transaction, and its
 * callers get 0 when it fails.
 */
#include "retail/register/ListaMLP.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"

#include <cmath>
#include <stdexcept>

namespace zorel::MlpLista {
namespace {

using namespace modStandardneFunkcije;

// The name under which the methods here report their errors.
const QString kRegistarMlpLista = QStringLiteral("F_MLP_Ir_Lista");

// Ids that are 0 or negative mean "none" in the objects; they become NULL so that no row refers to
// a record 0.
QVariant iznad0MlpLista(int x) { return x > 0 ? QVariant(x) : QVariant(); }
// An invalid date becomes NULL as well, so the field stays empty.
QVariant datumMlpLista(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The one definition of the list's fields, used by Lista and Red. It is built at the first call
// and returned by reference, so callers must not expect a copy of their own.
const QVector<PoljeDefinicija>& poljaListeMlp() {
    static const QVector<PoljeDefinicija> p{{s("Zim_ID"), AdoTip::adInteger, 4},
                                            {s("Pl_ID"), AdoTip::adInteger, 4},
                                            {s("Fl_ID"), AdoTip::adInteger, 4},
                                            {s("Fl_ID_Prodavac"), AdoTip::adInteger, 4},
                                            {s("Kas_ID"), AdoTip::adInteger, 4},
                                            {s("Kor_ID"), AdoTip::adInteger, 4},
                                            {s("Vpk_ID"), AdoTip::adInteger, 4},
                                            {s("Smr_ID"), AdoTip::adInteger, 4},
                                            {s("Kupac"), AdoTip::adVarWChar, 100},
                                            {s("Prodavac"), AdoTip::adVarWChar, 100},
                                            {s("Zim_Red_Br"), AdoTip::adInteger, 4},
                                            {s("Zim_Br_Dok"), AdoTip::adVarChar, 100},
                                            {s("Zim_Datum"), AdoTip::adDate, 8},
                                            {s("Zim_Vreme"), AdoTip::adDate, 8},
                                            {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                            {s("Zim_Vrednost"), AdoTip::adDouble, 8},
                                            {s("Npl_Naziv"), AdoTip::adVarWChar, 50},
                                            {s("Zim_Proknjizeno"), AdoTip::adBoolean, 1},
                                            {s("Zim_Odstampan"), AdoTip::adBoolean, 1},
                                            {s("Kas_Naziv"), AdoTip::adVarWChar, 150},
                                            {s("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 30},
                                            {s("Vpk_NAZIV"), AdoTip::adVarWChar, 250},
                                            {s("Smr_Oznaka"), AdoTip::adVarChar, 5},
                                            {s("Pj_Red_Br"), AdoTip::adInteger, 4}};
    return p;
}

// The same for the items. Stavke both creates its record set and decides what to copy from it, so
// a field added here is filled by itself when the source has it under the same name.
const QVector<PoljeDefinicija>& poljaStavkiMlp() {
    static const QVector<PoljeDefinicija> p{
        {s("Sim_ID"), AdoTip::adInteger, 4},       {s("Rob_ID"), AdoTip::adInteger, 4},
        {s("Por_ID"), AdoTip::adInteger, 4},       {s("Zlg_Id"), AdoTip::adInteger, 4},
        {s("Sim_Red_Br"), AdoTip::adInteger, 4},   {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
        {s("Rob_Naziv"), AdoTip::adVarWChar, 250}, {s("Zlg_Naziv"), AdoTip::adVarWChar, 150},
        {s("Rob_Jm"), AdoTip::adVarWChar, 15},     {s("Por_Stopa"), AdoTip::adDouble, 8},
        {s("Sim_Kolicina"), AdoTip::adDouble, 8},  {s("Sim_Pros_Cen"), AdoTip::adDouble, 8},
        {s("Sim_Popust"), AdoTip::adDouble, 8},    {s("Sim_Prod_Cen"), AdoTip::adDouble, 8},
        {s("Sim_Vrednost"), AdoTip::adDouble, 8},  {s("Sim_Porez"), AdoTip::adDouble, 8},
        {s("Sb_Broj"), AdoTip::adVarWChar, 100}};
    return p;
}

}  // namespace

// Each entry gives the field, the caption and the width, and where needed visibility, alignment
// and format. Ids and names without a column here, such as Zim_ID or Npl_Naziv, still travel in
// the record set for the code to read.
modRs::KoloneGrida Kolone() {
    return {modRs::KolonaGrida{s("ZIM_Red_Br"), s("Rbr"), 600},
            modRs::KolonaGrida{s("ZIM_BR_DOK"), s("Broj oznaka"), 1400},
            modRs::KolonaGrida{s("ZIM_DATUM"), s("Datum"), 900, true, modRs::Poravnanje::Opste,
                               s("dd.mm.yy")},
            modRs::KolonaGrida{s("ZIM_Vreme"), s("Vreme"), 900, true, modRs::Poravnanje::Opste,
                               s("hh:mm:ss")},
            modRs::KolonaGrida{s("Kupac"), s("Kupac"), 2600},
            modRs::KolonaGrida{s("Prodavac"), s("Prodavac"), 1800},
            modRs::KolonaGrida{s("Nabavna_Vrednost"), s("Nabavna vrednost "), 1400, true,
                               modRs::Poravnanje::Opste, s("##,##0.00")},
            modRs::KolonaGrida{s("Zim_Vrednost"), s("Prodajna vrednost"), 1400, true,
                               modRs::Poravnanje::Opste, s("##,##0.00")},
            modRs::KolonaGrida{s("ZIM_PROKNJIZENO"), s("Knj"), 450},
            modRs::KolonaGrida{s("Zim_Odstampan"), s("Fisk"), 450},
            modRs::KolonaGrida{s("Kas_Naziv"), s("Kasa"), 1200},
            modRs::KolonaGrida{s("Smr_Oznaka"), s("Sts"), 500},
            modRs::KolonaGrida{s("Pj_Red_Br"), s("PJ"), 500}};
}

// Sim_Pros_Cen and the ids are left without a column. In the captions "[" is written for Š and "~"
// for č.
modRs::KoloneGrida KoloneStavki() {
    return {modRs::KolonaGrida{s("Sim_Red_Br"), s("Rbr"), 500},
            modRs::KolonaGrida{s("Rob_Sifra"), s("[ifra"), 800},
            modRs::KolonaGrida{s("Rob_Naziv"), s("Roba"), 3000},
            modRs::KolonaGrida{s("Zlg_Naziv"), s("Lager"), 2000},
            modRs::KolonaGrida{s("Rob_Jm"), s("Jm"), 500},
            modRs::KolonaGrida{s("Sim_Kolicina"), s("Koli~ina"), 1000, true,
                               modRs::Poravnanje::Opste, s("##,##0.00")},
            modRs::KolonaGrida{s("Sim_Prod_Cen"), s("Cena"), 1100, true, modRs::Poravnanje::Opste,
                               s("##,##0.00")},
            modRs::KolonaGrida{s("Sim_Popust"), s("Popust"), 800, true, modRs::Poravnanje::Opste,
                               s("##,##0.00")},
            modRs::KolonaGrida{s("Sim_Vrednost"), s("Vrednost"), 1200, true,
                               modRs::Poravnanje::Opste, s("##,##0.00")},
            modRs::KolonaGrida{s("Por_Stopa"), s("Stopa PDV"), 900, true, modRs::Poravnanje::Opste,
                               s("##,##0.00")},
            modRs::KolonaGrida{s("Sim_Porez"), s("Iznos PDV"), 1000, true, modRs::Poravnanje::Opste,
                               s("##,##0.00")},
            modRs::KolonaGrida{s("Sb_Broj"), s("Ser."), 1200}};
}

// ---- The list

RecordSet Lista(const RecordSet& lista) {
    // Created before the check, so a closed source still gives a record set with all its fields
    // and no rows.
    RecordSet rs = RecordSet::napravi(poljaListeMlp());
    if (!lista.IsOpen()) return rs;
    // The walk uses a record set variable of its own, since the parameter is const and moving the
    // cursor is not.
    RecordSet izvor = lista;
    if (izvor.RecordCount() > 0) izvor.MoveFirst();
    // Fields taken over under the same name. Kupac and Pj_Red_Br are worked out below, while
    // Smr_ID and Npl_Naziv are not filled at all; this is why OznakaReda starts from the mark and
    // not from the id.
    const QStringList prepisana{s("Zim_ID"),           s("Pl_ID"),        s("Fl_ID"),
                                s("Fl_ID_Prodavac"),   s("Kas_ID"),       s("Kor_ID"),
                                s("Vpk_ID"),           s("Prodavac"),     s("Zim_Red_Br"),
                                s("Zim_Br_Dok"),       s("Zim_Datum"),    s("Zim_Vreme"),
                                s("Nabavna_Vrednost"), s("Zim_Vrednost"), s("Zim_Proknjizeno"),
                                s("Zim_Odstampan"),    s("Kas_Naziv"),    s("Kor_Korisnicko_Ime"),
                                s("Vpk_NAZIV"),        s("Smr_Oznaka")};
    for (; !izvor.Eof(); izvor.MoveNext()) {
        rs.AddNew();
        // A field the source query lacks is passed over and stays empty.
        for (const QString& p : prepisana)
            if (izvor.indeksPolja(p) >= 0) rs.setValue(p, izvor.value(p));
        QString kupac;
        // Trimmed first, so a name made of blanks counts as missing and gets no prefix.
        const QString pl = DajTekstPolja(izvor.value(s("Pl_Naziv"))).trimmed();
        const QString fl = DajTekstPolja(izvor.value(s("Fl_Naziv"))).trimmed();
        if (!pl.isEmpty()) kupac = s("PL:") + pl;
        // With both names set, "Alfa" and "Ana" give "PL:Alfa,FL:Ana".
        if (!fl.isEmpty()) kupac = kupac.trimmed() + s(",FL:") + fl;
        rs.setValue(s("Kupac"), kupac);
        // The source has this number under another name, so it cannot go through the loop above.
        rs.setValue(s("Pj_Red_Br"), izvor.value(s("Pj_Kom_Red_Br")));
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

QString OznakaReda(const RecordSet& red) {
    // The statuses' marks as seeded with their ids: return, fiscal block, storno.
    const QString oznaka = DajTekstPolja(red.value(s("Smr_Oznaka"))).trimmed();
    // The rule below expects an id, but the list's rows carry only the mark. "V" gives 3, "F" 4
    // and "S" 5; an empty or unknown mark counts as 1.
    const int smrId = oznaka == u"V" ? 3 : oznaka == u"F" ? 4 : oznaka == u"S" ? 5 : 1;
    // The decision is left to clsZaglavljeMLPracuna; an empty text means the row needs no remark.
    if (!clsZaglavljeMLPracuna::NijeFiskalizovan(DajLogickoPolja(red.value(s("Zim_Proknjizeno"))),
                                                 DajLogickoPolja(red.value(s("Zim_Odstampan"))),
                                                 smrId))
        return {};
    return QString::fromUtf8("Račun je proknjižen, ali nije fiskalizovan");
}

// Makes a record of one row from the receipt's object. Its fields depend on the case: what the
// object cannot supply is left out of the definition instead of being written as NULL, so a reader
// of the record can tell "unknown" from "empty". The result stands on its only row.
RecordSet Red(const clsZaglavljeMLPracuna& z, bool novi) {
    QVector<PoljeDefinicija> polja;
    for (const PoljeDefinicija& p : poljaListeMlp()) {
        // The time is included only for a new receipt.
        if (p.ime == QLatin1String("Zim_Vreme") && !novi) continue;
        // When the object has neither name there is nothing to build Kupac from, so the field is
        // omitted.
        if (p.ime == QLatin1String("Kupac") && z.strPL.isEmpty() && z.strFl.isEmpty()) continue;
        // These three are never taken from the object, whether the receipt is new or not.
        if (p.ime == QLatin1String("Smr_ID") || p.ime == QLatin1String("Npl_Naziv") ||
            p.ime == QLatin1String("Zim_Odstampan"))
            continue;
        polja << p;
    }
    RecordSet red = RecordSet::napravi(polja);
    red.AddNew();
    // Writes only to fields that survived the selection above, so the calls below need not repeat
    // its conditions.
    const auto upisi = [&](const char* polje, const QVariant& v) {
        if (red.indeksPolja(s(polje)) >= 0) red.setValue(s(polje), v);
    };
    upisi("Zim_ID", z.lngZimId);
    upisi("Pl_ID", iznad0MlpLista(z.lngPlId));
    upisi("Fl_ID", iznad0MlpLista(z.lngFlId));
    upisi("Fl_ID_Prodavac", iznad0MlpLista(z.lngFlIdProdavac));
    upisi("Kas_ID", iznad0MlpLista(z.lngKasId));
    upisi("Kor_ID", iznad0MlpLista(z.lngKorOprId));
    upisi("Vpk_ID", iznad0MlpLista(z.lngVpkId));
    QString kupac;
    if (!z.strPL.isEmpty()) kupac = s("PL:") + z.strPL;
    if (!z.strFl.isEmpty()) kupac = s("FL:") + z.strFl;
    upisi("Kupac", kupac);
    upisi("Prodavac", z.strFlProdavac);
    upisi("Zim_Red_Br", z.lngRedBr);
    upisi("Zim_Br_Dok", z.strBrdok);
    upisi("Zim_Datum", datumMlpLista(z.datDatum));
    upisi("Zim_Vreme", datumMlpLista(z.datVreme));
    upisi("Nabavna_Vrednost", z.dblNabVred);
    upisi("Zim_Vrednost", z.dblVrednost);
    upisi("Zim_Proknjizeno", z.blnProknjizeno);
    upisi("Kor_Korisnicko_Ime", z.strKorisnik);
    upisi("Kas_Naziv", z.strKasa);
    upisi("Vpk_NAZIV", z.strPlatnaKartica);
    upisi("Smr_Oznaka", z.strSmrOznaka);
    // Here 0 means no unit and is written as NULL, like the ids.
    upisi("Pj_Red_Br", iznad0MlpLista(z.lngPjRbrKomitenta));
    red.Update();
    red.MoveFirst();
    return red;
}

// ---- Items

QString Lager(const QString& vele, const QString& lager, int zupRedBr) {
    // Without a wholesale location the label is just the location's name. "Centrala", "Prodavnica"
    // and 12 give "Centrala->Prodavnica, Pri. br. 12"; a number of 0 or less adds nothing.
    QString t = vele.trimmed().isEmpty() ? lager : vele + s("->") + lager;
    if (zupRedBr > 0) t += s(", Pri. br. ") + QString::number(zupRedBr);
    return t;
}

// The tax contained in the value, not added to it. Stavke and UpisiStavku both go through here, so
// a line shows the same tax whether it was just read or just edited.
double Porez(double vrednost, double stopa) {
    return clsStavkeMLPracuna::PorezUVrednosti(vrednost, stopa);
}

RecordSet Stavke(const RecordSet& lista) {
    RecordSet rs = RecordSet::napravi(poljaStavkiMlp());
    if (!lista.IsOpen()) return rs;
    RecordSet izvor = lista;
    if (izvor.RecordCount() > 0) izvor.MoveFirst();
    for (; !izvor.Eof(); izvor.MoveNext()) {
        rs.AddNew();
        // The two excluded fields are computed below: the source's Zlg_Naziv is only one part of
        // the label, and the tax is derived from the value and rate.
        for (const PoljeDefinicija& p : poljaStavkiMlp())
            if (p.ime != QLatin1String("Zlg_Naziv") && p.ime != QLatin1String("Sim_Porez") &&
                izvor.indeksPolja(p.ime) >= 0)
                rs.setValue(p.ime, izvor.value(p.ime));
        rs.setValue(s("Zlg_Naziv"), Lager(DajTekstPolja(izvor.value(s("Zlg_Naziv_Vele"))),
                                          DajTekstPolja(izvor.value(s("Zlg_Naziv"))),
                                          int(DajBrojPolja(izvor.value(s("Zup_Red_Br"))))));
        rs.setValue(s("Sim_Porez"), Porez(DajBrojPolja(izvor.value(s("Sim_Vrednost"))),
                                          DajBrojPolja(izvor.value(s("Por_Stopa")))));
        rs.Update();
    }
    // Leaves the cursor on the first row; on an empty set there is no row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// Brings the grid's record set in line with a stored item. For a new one a row is appended;
// otherwise the current row is overwritten, so the caller must have placed rs on that item.
void UpisiStavku(RecordSet& rs, const clsStavkeMLPracuna& st, bool novi) {
    if (novi) rs.AddNew();
    rs.setValue(s("Sim_ID"), st.lngSimId);
    rs.setValue(s("Rob_ID"), st.lngRobId);
    rs.setValue(s("Zlg_Id"), iznad0MlpLista(st.lngZlgId));
    rs.setValue(s("Por_ID"), iznad0MlpLista(st.lngPorId));
    rs.setValue(s("Sim_Red_Br"), st.lngRedBr);
    rs.setValue(s("Rob_Sifra"), st.strSifra);
    rs.setValue(s("Rob_Naziv"), st.strRoba);
    // The same label as in Stavke, built from the object's fields, so that an edited row does not
    // look different from the others.
    rs.setValue(s("Zlg_Naziv"), Lager(st.strLagerVele, st.strLager, st.lngZupRedBr));
    rs.setValue(s("Rob_Jm"), st.strJm);
    rs.setValue(s("Sim_Kolicina"), st.dblKolicina);
    rs.setValue(s("Sim_Pros_Cen"), st.dblProsCen);
    rs.setValue(s("Sim_Prod_Cen"), st.dblProdCen);
    rs.setValue(s("Sim_Popust"), st.dblPopust);
    rs.setValue(s("Sim_Vrednost"), st.dblVrednost);
    rs.setValue(s("Sim_Porez"), Porez(st.dblVrednost, st.dblStopa));
    rs.setValue(s("Por_Stopa"), st.dblStopa);
    rs.setValue(s("Sb_Broj"), st.strSerBr);
    rs.Update();
}

// ---- A new line

double Cena(const CenaVeleprodaje& c) {
    // Calculated prices are rounded to whole amounts.
    const auto celo = [](double x) { return ZaokruziNaParno(x, 0); };
    // The selling price less the discount, plus tax: P = 100, D = 10 and T = 20 give 90 and then
    // 108. It is worked out in advance because two of the branches below need it.
    const double saPopustom = celo(c.P * (100 - c.D) * 0.01 * (100 + c.T) / 100);
    // Without a position there is no stored price to compare with, so nothing is asked. The
    // calculated price applies where selling prices are kept, TOLV takes C exactly as it is, and
    // otherwise C goes through the same discount and tax.
    if (!c.imaPoziciju) {
        if (c.prodajneCene) return saPopustom;
        if (c.tolv) return c.C;
        return celo(c.C * (100 - c.D) * 0.01 * (100 + c.T) / 100);
    }
    // With a position but no selling prices kept, the discount is left out: C = 100 and T = 20
    // give 120, whatever D is.
    if (!c.prodajneCene) return celo(c.C * (100 + c.T) / 100);
    // Compared within half a para: the position's price is stored with its cents.
    if (std::abs(saPopustom - c.pozicija) >= 0.005 &&
        modOpsti::PrikaziPoruku(
            3, 3, s("MLP - CENE"),
            s("VPC i MPC se razlikuju!!! @elite li povu}i cenu sa Veleprodaje?")) ==
            modOpsti::IzlazNe)
        return c.pozicija;
    // Reached when both prices agree or the user did not answer No. With 108 calculated and 110 on
    // the position, No keeps 110 and any other answer gives 108.
    return saPopustom;
}

// Adds the article chosen in the selection window to the receipt. Returns -1 if the line cannot be
// prepared for this receipt, otherwise whatever Dodaj returns. May put a question to the user
// through Cena.
int DodajStavku(int zimId, const RezultatIzboraZaMLP& izbor, int magId) {
    clsStavkeMLPracuna st;
    if (!st.PostaviInicijalneVrednosti(zimId)) return -1;
    // The chosen price stands for a retail location; the branch for other locations replaces it.
    st.dblProdCen = izbor.Prod_Cen;
    clsZLG zlg;
    zlg.PostaviSvojstva(izbor.lngZlgId);
    // A retail location is sold from directly. Any other one is treated as the wholesale source,
    // and the line is booked on the discount location attached to it.
    if (zlg.blnMaloprodaja) {
        st.lngZlgId = izbor.lngZlgId;
    } else {
        // The fields P, C, D and T are the inputs of Cena's formulas; the position is added below
        // only if one is found.
        CenaVeleprodaje c{.P = izbor.Prod_Cen,
                          .C = izbor.Rob_Cena,
                          .D = izbor.Popust,
                          .T = izbor.Por_Stopa,
                          .prodajneCene = zlg.blnProdCen,
                          .tolv = sesija().strVrstaDelatnosti == QLatin1String("TOLV")};
        clsSLG slg;
        // The position is looked up in the discount location, not in the chosen one, because its
        // price is the one the customer would otherwise pay.
        const int slgId = slg.DajSlgID(zlg.lngZlgIdDiskont, izbor.Rob_Id);
        // Both conditions must hold: an id below 1 means there is no position, and one that fails
        // to load leaves imaPoziciju false.
        if (slgId >= 1 && slg.PostaviSvojstva(slgId)) {
            c.imaPoziciju = true;
            c.pozicija = slg.dblProdCen;
        }
        st.dblProdCen = Cena(c);
        // The line keeps both locations: the source here and the discount one in lngZlgId.
        // UpozorenjeLagera relies on this to check the stock where the goods really come from.
        st.lngZlgIdVele = izbor.lngZlgId;
        st.lngMagIdVele = magId;
        st.lngZlgId = zlg.lngZlgIdDiskont;
    }
    st.lngRobId = izbor.Rob_Id;
    st.lngPorId = izbor.Por_Id;
    st.lngSupId = izbor.Sup_Id;
    return st.Dodaj(zimId);
}

// ---- The cell change

void UpozorenjeLagera(const clsStavkeMLPracuna& st, double kolicina, const QString& jm) {
    // Only informs the user; the change goes on whatever the stock. The wholesale location is
    // checked when the line has one, otherwise its own. With 3 in stock a quantity of 5 warns and
    // 3 does not.
    clsSLG slg;
    const double stanje = st.lngZlgIdVele >= 1 ? slg.DajStanje(st.lngZlgIdVele, 0, st.lngRobId)
                                               : slg.DajStanje(st.lngZlgId, 0, st.lngRobId);
    // A stock of -1 is not treated as a quantity, so it gives no warning.
    if (stanje != -1 && stanje < kolicina)
        modOpsti::PrikaziGresku(
            s("Kasa"), s("Na lageru imate ") + QString::number(stanje) + QLatin1Char(' ') + jm);
}

// Stores one edited cell of a line. The line is loaded, one field is replaced and the whole is
// saved, so st always starts from the stored values and not from what the caller left in it.
// Returns false if the line does not load, the field is not editable here or the save fails.
bool IzmenaCelije(clsStavkeMLPracuna& st, int simId, const QString& polje,
                  const QVariant& vrednost) {
    if (!st.PostaviSvojstva(simId)) return false;
    // Field names are written in differing letter case in this code, so they are compared in
    // capitals.
    const QString p = polje.toUpper();
    const bool broj = p == QLatin1String("SIM_RED_BR") || p == QLatin1String("SIM_KOLICINA") ||
                      p == QLatin1String("SIM_PROD_CEN") || p == QLatin1String("SIM_POPUST");
    const double x = broj ? DajBrojPolja(vrednost) : 0;
    // Runs before the field is chosen, so the stock is checked on every edit, also of the price or
    // the discount. For a quantity the new value counts, for the rest the stored one.
    UpozorenjeLagera(st, p == QLatin1String("SIM_KOLICINA") ? x : st.dblKolicina, st.strJm);
    if (p == QLatin1String("SIM_RED_BR"))
        st.lngRedBr = int(x);
    else if (p == QLatin1String("SIM_KOLICINA"))
        st.dblKolicina = x;
    else if (p == QLatin1String("SIM_PROD_CEN"))
        st.dblProdCen = x;
    else if (p == QLatin1String("SIM_POPUST"))
        st.dblPopust = ZaokruziNaParno(x, 11);
    else
        return false;
    // Izmeni answers with the line's id when it has saved; any other number counts as failure.
    const bool sacuvano = st.Izmeni(simId) == simId;
    // Loaded again even after a failed save, so that st holds what is stored and the caller can
    // show it through UpisiStavku.
    st.PostaviSvojstva(simId);
    return sacuvano;
}

// Adds razlika, which may be negative, to the discount of every line. Either all lines change or
// the method returns false.
bool PomeriPopuste(const RecordSet& stavke, double razlika) {
    if (!stavke.IsOpen() || stavke.RecordCount() == 0) return false;
    RecordSet rs = stavke;
    // All lines are checked before the first write. With razlika 10, a line at 90 reaches 100 and
    // passes, while one at 95 would reach 105 and stops the whole change. The 1e-9 keeps sums that
    // are 100 up to binary noise from being refused.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (DajBrojPolja(rs.value(s("Sim_Popust"))) + razlika > 100 + 1e-9) {
            modOpsti::PrikaziGresku(s("Ra~un"), s("Popust ne mo`e biti ve}i od 100 %!"));
            return false;
        }
    try {
        // A line that cannot be saved throws, which leaves this block before Potvrdi, so the lines
        // already changed are not confirmed.
        Transakcija t;
        clsStavkeMLPracuna st;
        // The new discount is computed from rs, which this loop does not change, so each line
        // moves by razlika exactly once.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const int simId = int(DajBrojPolja(rs.value(s("Sim_ID"))));
            if (!IzmenaCelije(st, simId, s("Sim_Popust"),
                              DajBrojPolja(rs.value(s("Sim_Popust"))) + razlika))
                throw std::runtime_error("Sim_Popust");
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kRegistarMlpLista, s("PomeriPopuste"));
        return false;
    }
}

// ---- Copy and card

int Kopiraj(int zimId) {
    // The copy of the receipt, its payments and its total belong to one transaction, confirmed at
    // the end. Returns the new receipt's id, or 0 after an error has been reported.
    try {
        Transakcija t;
        // Tells the general copying routine which tables, keys and ordinals make up a receipt; the
        // fields set here have to name real columns.
        modRs::KopijaDokumenta k;
        k.kljuc = s("Zim_Id");
        k.kljucStavke = s("Sim_Id");
        k.zaglavlje = s("Zim_Rac");
        k.stavke = s("Sim_Rac");
        k.rbrZaglavlja = s("Zim_Red_Br");
        k.rbrStavke = s("Sim_Red_Br");
        k.proknjizeno = s("Zim_Proknjizeno");
        // The ordinal is unique per firm and year of the date, which the copy keeps.
        k.sledeciRbr = [zimId] {
            const QDateTime d = Sql::skalar(modBaza::cnBaza(),
                                            s("SELECT Zim_Datum FROM Zim_Rac WHERE Zim_Id = :Id"),
                                            {{s("Id"), zimId}})
                                    .toDateTime();
            // A receipt without a date is numbered within the current year.
            const int godina = d.isValid() ? d.date().year() : Sat::danas().year();
            // The end of the range is excluded, so a time on the last day of December still
            // belongs to its year. For a date in May 2023 the range runs from 1 January 2023 up to
            // 1 January 2024; a highest ordinal of 57 gives 58, and no receipts give 1.
            return Sql::skalar(modBaza::cnBaza(),
                               s("SELECT COALESCE(MAX(Zim_Red_Br), 0) + 1 FROM Zim_Rac WHERE "
                                 "Kom_Id = :Kom AND Zim_Datum >= :Od AND Zim_Datum < :Do"),
                               {{s("Kom"), sesija().lngKomId},
                                {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                                {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}})
                .toInt();
        };
        // Values that must not pass from the original to the copy: the two flags go back to 0 and
        // the two references to NULL.
        k.ocisti = {{s("Zim_Odstampan"), 0},
                    {s("Zim_Br_Fisk_Isecka"), QVariant()},
                    {s("Paz_Id"), QVariant()},
                    {s("Zim_Preneto"), 0}};
        const int novi = modRs::KopirajDokument(k, zimId);
        // The routine above is given only the header and item tables, so the payment rows are
        // copied separately, with the new receipt's id in place of the old one.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) SELECT :Novi, "
                      "Npl_Id, Zrp_Iznos FROM Zim_Rac_Placanja WHERE Zim_Id = :Stari"),
                    {{s("Novi"), novi}, {s("Stari"), zimId}});
        // The copy's total from its lines, as every writer of lines leaves it.
        clsStavkeMLPracuna::OsveziUkupno(novi);
        t.Potvrdi();
        return novi;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kRegistarMlpLista, s("Kopiranje"));
        return 0;
    }
}

// Sets the payment card of a receipt; a vpkId of 0 or less removes it by writing NULL. A single
// statement, so no transaction is opened. True means the statement ran without an error, not that
// a receipt with this id was found.
bool PostaviKarticu(int zimId, int vpkId) {
    try {
        Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Zim_Rac SET Vpk_Id = :Vpk WHERE Zim_Id = :Id"),
                    {{s("Vpk"), iznad0MlpLista(vpkId)}, {s("Id"), zimId}});
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kRegistarMlpLista, s("cmdKartica_Click"));
        return false;
    }
}

}  // namespace zorel::MlpLista
