/*
 * Fills a test database with a random but repeatable month of firm 1, March 2026, and can take it
 * back again. napravi() writes master data, posting schemes and opening stock, then draws
 * documents day by day and closes the month with assets, payroll, a loan, a bank statement, cash
 * discounts and a set-off. Most documents go through proknjizi(), which appends them to
 * dokumenti_; rasknjiziDo() walks that list from its end, and dokumentiOS_ does the same for fixed
 * assets. The draws come from one generator, so adding, removing or moving a ceo() call changes
 * what a seed produces from there on. A step that fails leaves its message through neuspeh() and
 * the false travels up to the caller.
 */
#include "tests/support/MesecFirme.h"

#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/clsOS_BUS.h"
#include "assets/sifarnici/clsAmortizacioneGrupe.h"
#include "core/RedniBroj.h"
#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/izvodi/KnjizenjeIzvoda.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "finance/kompenzacije/clsKompenzacija.h"
#include "finance/uplate/clsUplate.h"
#include "ledger/knjizenje/MapaKnjizenja.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "payroll/kreditiplan/clsKrediti.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/povratnice/PovratnicaInterno.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "purchasing/ulazne/ObracunUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "retail/pazari/clsPazar.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "sales/avansi/clsSirAvansni.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/pisma/clsPismo.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "sales/prijemnice/clsZak.h"
#include "sales/register/StavkeIR.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/korekcije/DokumentKorekcije.h"
#include "stock/nivelacije/CeneNivelacije.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pocetno/clsZPS.h"
#include "stock/popis/clsSPopis.h"
#include "stock/popis/clsZPopis.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/trebovanja/clsInternoTrebovanje.h"
#include "stock/trebovanja/clsRevers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace zorel::test {
namespace {

// Midnight of the given day. Queries that take a day compare from this value up to the next
// midnight.
QDateTime danMeseca(int d) { return QDateTime(QDate(2026, 3, d), QTime(0, 0)); }

}  // namespace

// obim is raised to at least 1 because it multiplies both the number of documents and the opening
// stock; with 0 the daily loops would make nothing.
MesecFirme::MesecFirme(const QSqlDatabase& db, unsigned seme, int obim)
    : db_(db), seme_(seme), obim_(std::max(1, obim)), gen_(seme) {}

// Draws a whole number with both ends included: for ceo(1, 4) the range is 4, the remainder 0 to 3
// and the result 1 to 4. doBroja must not be below od, as a range of 0 would divide by zero. The
// plain remainder keeps the result dependent on gen_ alone.
int MesecFirme::ceo(int od, int doBroja) {
    const auto raspon = static_cast<std::uint32_t>(doBroja - od + 1);
    return od + static_cast<int>(gen_() % raspon);
}

// Runs a statement and reads its single value as a number. With INSERT ... RETURNING one call both
// writes the row and yields its key; a missing value reads as 0, which callers treat as a failure.
int MesecFirme::id(const QString& sql) { return Sql::skalar(db_, sql).toInt(); }

// Keeps the first message, so the cause nearest to the failure survives when callers further up
// report their own. It returns false to allow a return in one statement; in methods that return an
// id the false becomes 0, which their callers test with <= 0.
bool MesecFirme::neuspeh(const QString& sta) {
    if (greska_.isEmpty()) greska_ = sta;
    return false;
}

// Writes the rows that the later steps refer to by id. It has to run first, since seme() builds
// the two locations' ids into its lines.
bool MesecFirme::maticniPodaci() {
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    sesija().lngKasId = id(s("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 1') RETURNING Kas_Id"));
    // The firm is in the VAT system.
    Sql::izvrsi(db_, s("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = (SELECT Pl_Id FROM "
                       "Komitenti WHERE Kom_Id = 1)"));
    // The firm's own bank account, held by the legal person behind firm 1. izvod() and avans() put
    // their statements on it.
    racun_ =
        id(s("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES ((SELECT Pl_Id FROM "
             "Komitenti WHERE Kom_Id = 1), '160-12345-67') RETURNING Tr_Id"));
    // The wholesale location is kept at purchase prices (Zlg_Prod_Cen is 0) and the store below at
    // selling prices. Flags in these tables are stored as -1 for true.
    veleprodaja_ =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
             "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', 0, -1) RETURNING Zlg_Id"));
    maloprodaja_ =
        id(s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
             "Zlg_Maloprodaja, Zlg_Aktivan) VALUES (1, 2, 'Prodavnica', -1, -1, -1) "
             "RETURNING Zlg_Id"));
    // The person to whom internoTrebovanje() and revers() issue goods.
    radnik_ =
        id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES ('Magacioner', 'Ivan', "
             "'0202990710019') RETURNING Fl_Id"));
    // Exactly three of each kind: the document methods pick a partner with ceo(0, 2) and
    // kompenzacija() wraps around with % 3, so another count here needs changes there.
    for (int i = 1; i <= 3; ++i) {
        dobavljaci_.push_back(id(QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) "
                                                "VALUES ('D%1', 'Dobavljac %1') RETURNING Pl_Id")
                                     .arg(i)));
        kupci_.push_back(id(QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) "
                                           "VALUES ('K%1', 'Kupac %1') RETURNING Pl_Id")
                                .arg(i)));
    }
    // The customers' cash discount: paid in full within 31 days of the invoice, 2.5 % off.
    for (const int k : kupci_)
        if (clsZir().DodajKassu(k, 0, 0, 0, false, 0, 31, 2.5) <= 0)
            return neuspeh(s("pravilo kasa konta"));
    // Two articles at each rate: Por_Id 1 is 0 %, 5 is 10 %, 4 is 20 %.
    const std::pair<int, double> stope[] = {{1, 0}, {5, 10}, {4, 20}};
    // The remainder spreads the rates: articles 1 and 4 get 0 %, 2 and 5 get 10 %, 3 and 6 get 20
    // %.
    for (int i = 0; i < 6; ++i) {
        const auto [porId, stopa] = stope[i % 3];
        Artikal a{};
        a.porId = porId;
        a.stopa = stopa;
        // The selling price computed next carries a margin of 10 to 70 %. With a purchase price of
        // 100, VAT of 20 % and a draw of 25 it is 100 * 1.2 * 1.35 = 162.00.
        a.nabavna = iznos(150, 19999);
        // A selling price with VAT above the purchase price, with cents.
        a.prodajna =
            std::round(a.nabavna * (1 + stopa / 100) * (1.1 + ceo(0, 60) / 100.0) * 100) / 100;
        // The price is put into the statement as text with two decimals. QString::arg writes a
        // decimal point here whatever the locale, so the SQL stays valid.
        a.robId = id(QStringLiteral("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Jm_Id, Rob_Sifra, "
                                    "Rob_NAZIV, Rob_Cena) VALUES (1, %1, 13, 750, 'R%2', "
                                    "'Roba %2', %3) RETURNING Rob_Id")
                         .arg(porId)
                         .arg(i + 1)
                         .arg(a.nabavna, 0, 'f', 2));
        if (a.robId <= 0) return neuspeh(s("artikal"));
        // roba_ keeps its own copy of the prices. nivelacija() later changes prodajna in it, and
        // documents made after that use the new price.
        roba_.push_back(a);
    }
    return veleprodaja_ > 0 && maloprodaja_ > 0 ? true : neuspeh(s("lokacije"));
}

// Every element of the codes the month posts to the ledger, on an account of its own kind and
// the side the document books it: the voucher balances when the document's values do.
bool MesecFirme::seme() {
    const int v = veleprodaja_, m = maloprodaja_;
    // The transport type is created before the table below because one of its lines carries the
    // type's id.
    prevoz_ =
        id(s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, Tur_Odbija_PDV) "
             "VALUES ('Prevoz', 'PRE', -1) RETURNING Tur_Id"));
    // A line reads: document code, element, location (0 when it is not tied to one), account,
    // debit or credit, whether the partner is recorded, and a cost type where one applies. For an
    // advance of 120 with 20 of VAT the three AIR lines give 120 debit on 2040, 100 credit on 4300
    // and 20 credit on 4700. Changing the side or account of one line needs a matching change in
    // its counterpart, or the voucher no longer balances.
    sema_ = {
        // A receipt without an invoice is owed on an account of goods not yet invoiced: the
        // supplier's card holds its invoices.
        {s("PRI"), s("DOBAVLJAC"), 0, s("4359"), false, true},
        {s("PRI"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), true, false},
        {s("PRI"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), true, false},
        {s("PRI"), s("RAZLIKA U CENI"), m, s("1349"), false, false},
        {s("PRI"), s("PDV"), 0, s("2700"), true, false},
        {s("PRI"), s("ISPRAVKA VREDNOSTI"), 0, s("1329"), false, false},
        {s("IR"), s("KUPAC"), 0, s("2040"), true, true},
        {s("IR"), s("ROBA - PRODAJNA VREDNOST"), 0, s("6040"), false, false},
        {s("IR"), s("PDV"), 0, s("4700"), false, false},
        {s("IR"), s("ROBA - NABAVNA VREDNOST"), v, s("5010"), true, false},
        {s("IR"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), false, false},
        {s("UR"), s("DOBAVLJAC"), 0, s("4350"), false, true},
        {s("UR"), s("VREDNOST - TROSAK"), v, s("1320"), true, false},
        // The dependent cost of transport goes into the goods' purchase value.
        {s("UR"), s("VREDNOST - TROSAK"), 0, s("1320"), true, false, prevoz_},
        {s("UR"), s("PDV"), 0, s("2700"), true, false},
        {s("UR"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), true, false},
        {s("UR"), s("ISPRAVKA VREDNOSTI"), 0, s("1329"), false, false},
        {s("OTP"), s("ROBA - NABAVNA VREDNOST"), v, s("5010"), true, false},
        {s("OTP"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), false, false},
        {s("PREN"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), true, false},
        {s("PREN"), s("ROBA - NABAVNA VREDNOST"), m, s("1320"), false, false},
        {s("PREN"), s("RAZLIKA U CENI"), m, s("1349"), false, false},
        {s("PREN"), s("ISPRAVKA VREDNOSTI"), 0, s("1329"), false, false},
        {s("NIV"), s("VREDNOST NIVELACIJE"), m, s("1340"), true, false},
        {s("NIV"), s("RAZLIKA U CENI"), m, s("1349"), false, false},
        {s("NIV"), s("PDV"), m, s("1348"), false, false},
        // The receipt's selling value on the store's goods against its margin, the purchase
        // value out of the wholesale goods into the margin.
        {s("INPRI"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), true, false},
        {s("INPRI"), s("ROBA - PRODAJNA VREDNOST"), m, s("1349"), false, false},
        {s("INPRI"), s("ROBA - NABAVNA VREDNOST"), m, s("1349"), true, false},
        {s("INPRI"), s("ROBA - NABAVNA VREDNOST"), m, s("1320"), false, false},
        {s("INOTP"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), true, false},
        {s("INOTP"), s("ROBA - PRODAJNA VREDNOST"), m, s("1349"), false, false},
        {s("INOTP"), s("ROBA - NABAVNA VREDNOST"), v, s("1349"), true, false},
        {s("INOTP"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), false, false},
        // A surplus at the store: its selling value on the goods against the margin, the
        // purchase value out of the margin into income; at the wholesale location the purchase
        // value into income. A shortage the other way round, into expense with its VAT.
        {s("VIS"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), true, false},
        {s("VIS"), s("ROBA - PRODAJNA VREDNOST"), m, s("1349"), false, false},
        {s("VIS"), s("ROBA - NABAVNA VREDNOST"), m, s("1349"), true, false},
        {s("VIS"), s("ROBA - NABAVNA VREDNOST"), m, s("6790"), false, false},
        {s("VIS"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), true, false},
        {s("VIS"), s("ROBA - NABAVNA VREDNOST"), v, s("6790"), false, false},
        {s("MANJ"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), false, false},
        {s("MANJ"), s("ROBA - PRODAJNA VREDNOST"), m, s("1349"), true, false},
        {s("MANJ"), s("ROBA - NABAVNA VREDNOST"), m, s("1349"), false, false},
        {s("MANJ"), s("ROBA - NABAVNA VREDNOST"), m, s("5790"), true, false},
        {s("MANJ"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), false, false},
        {s("MANJ"), s("ROBA - NABAVNA VREDNOST"), v, s("5790"), true, false},
        {s("MANJ"), s("PDV"), 0, s("5790"), true, false},
        {s("MANJ"), s("PDV"), 0, s("4709"), false, false},
        // A statement's money received and paid out on the bank account; its lines book the
        // partners' side on their own accounts.
        {s("I"), s("TEKUCI RACUN - DUGUJE"), 0, s("2410"), true, false},
        {s("I"), s("TEKUCI RACUN - POTRAZUJE"), 0, s("2410"), false, false},
        {s("PAZ"), s("PAZAR"), 0, s("2430"), true, false},
        {s("PAZ"), s("ROBA - PRODAJNA VREDNOST"), 0, s("6041"), false, false},
        {s("PAZ"), s("PDV"), 0, s("4701"), false, false},
        // A loan's value into the bank account, owed to its creditor.
        {s("KRE"), s("IZNOS"), 0, s("2410"), true, false},
        {s("KRE"), s("IZNOS"), 0, s("4140"), false, true},
        // An advance: its amount owed by the buyer, the advance received without its VAT, the
        // VAT.
        {s("AIR"), s("UKUPNO"), 0, s("2040"), true, true},
        {s("AIR"), s("OSNOVICA"), 0, s("4300"), false, false},
        {s("AIR"), s("PDV"), 0, s("4700"), false, false},
        // A customer's book letter: its amount on the buyer, the revenue and the VAT it changes
        // (a cash discount lowers all three).
        {s("PIS"), s("IZNOS"), 0, s("2040"), true, true},
        {s("PIS"), s("OSNOVICA"), 0, s("6040"), false, false},
        {s("PIS"), s("PDV"), 0, s("4700"), false, false},
        // A set-off: the debt to the supplier settled against the customer's.
        {s("KOMP"), s("DUGUJE"), 0, s("4350"), true, true},
        {s("KOMP"), s("POTRAZUJE"), 0, s("2040"), false, true},
        // An internal requisition into expense, a loan onto the goods lent; from the store its
        // selling value off the goods, the margin back.
        {s("INTR"), s("ROBA - NABAVNA VREDNOST"), 0, s("5130"), true, false},
        {s("INTR"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), false, false},
        {s("INTR"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), false, false},
        {s("INTR"), s("RAZLIKA U CENI"), m, s("1349"), true, false},
        {s("REV"), s("ROBA - NABAVNA VREDNOST"), 0, s("1360"), true, false},
        {s("REV"), s("ROBA - NABAVNA VREDNOST"), v, s("1320"), false, false},
        {s("REV"), s("ROBA - PRODAJNA VREDNOST"), m, s("1340"), false, false},
        {s("REV"), s("RAZLIKA U CENI"), m, s("1349"), true, false},
        // The payroll run: the gross cost against the net, the tax and the employee's
        // contributions owed; the employer's contributions a cost of their own.
        {s("OP"), s("BRUTO"), 0, s("5200"), true, false},
        {s("OP"), s("NETO"), 0, s("4500"), false, false},
        {s("OP"), s("POREZ"), 0, s("4510"), false, false},
        {s("OP"), s("DOPRINOSI - ZAPOSLENI"), 0, s("4520"), false, false},
        {s("OP"), s("DOPRINOSI - POSLODAVAC"), 0, s("5210"), true, false},
        {s("OP"), s("DOPRINOSI - POSLODAVAC"), 0, s("4530"), false, false},
    };
    // Accounts are created before any scheme line, since a line stores the account's id. The
    // number serves as the name too.
    clsKonta konta;
    std::map<QString, int>& kontoId = kontoId_;
    for (const LinijaSeme& l : sema_) {
        // Many lines share an account, 1320 for instance, and it is created once. Whether it
        // records partners comes from the first line that names it, so lines of one account have
        // to agree on that flag.
        if (kontoId.count(l.konto)) continue;
        const int k = konta.Dodaj(l.konto, l.konto, {}, false, false, l.partner);
        if (k <= 0) return neuspeh(s("konto ") + l.konto);
        kontoId[l.konto] = k;
    }
    clsShemeKnjizenja sh;
    // One scheme header for each document code, remembered across the lines of that code.
    std::map<QString, int> zaglavlja;
    for (const LinijaSeme& l : sema_) {
        const int dokId = Sql::skalar(db_, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :k"),
                                      {{s("k"), l.kod}})
                              .toInt();
        // A code seen for the first time gets a 0 from the map, which triggers the creation of its
        // header. The reference writes the new id back into the map, so the next line of the code
        // finds it.
        int& zh = zaglavlja[l.kod];
        if (zh == 0) zh = sh.Dodaj(dokId);
        if (zh <= 0) return neuspeh(s("sema ") + l.kod);
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = kontoId[l.konto];
        // The element is looked up within its document, as names such as PDV occur under several
        // documents with an id for each.
        st.Ke_Id = Sql::skalar(db_,
                               s("SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND "
                                 "Ke_Naziv = :n"),
                               {{s("d"), dokId}, {s("n"), l.element}})
                       .toInt();
        // A misspelt element or one the document lacks stops here with its name, instead of
        // surfacing later as a voucher that does not balance.
        if (st.Ke_Id <= 0) return neuspeh(s("element ") + l.kod + s(" ") + l.element);
        st.Zlg_Id = l.zlgId;
        // A line is on exactly one side: debit when duguje is true, otherwise credit.
        st.Sh_Dugovna = l.duguje;
        st.Sh_Potrazna = !l.duguje;
        st.Sh_Pl = l.partner;
        st.Tur_Id = l.turId;
        if (sh.DodajStavku(zh, st) <= 0) return neuspeh(s("stavka seme ") + l.element);
    }
    return true;
}

// Enters and posts the opening stock of one location, dated 1 January 2026 so that it precedes the
// documents of the month.
bool MesecFirme::pocetnoStanje(int zlgId, bool prodajneCene) {
    clsZPS z;
    z.lngZlgId = zlgId;
    // The two opening documents get fixed numbers, 1 for the wholesale location and 2 for the
    // store.
    z.lngRbr = zlgId == veleprodaja_ ? 1 : 2;
    z.datDatum = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    int zps = z.Dodaj();
    if (zps <= 0) return neuspeh(s("pocetno stanje"));
    for (const Artikal& a : roba_) {
        // Skipped for one draw in six, so the later documents also meet articles without a
        // position.
        if (ceo(0, 5) == 0) continue;  // some articles have no opening stock
        clsSPS st;
        st.lngRobId = a.robId;
        st.lngPorId = a.porId;
        // Grows with obim_, since a larger month also issues more goods and would otherwise run
        // out of stock sooner.
        st.dblKolicina = kolicina(50000, 200000) * obim_;
        st.dblProsCen = a.nabavna;
        // A selling price is written only where the location is kept at selling prices.
        st.dblProdCen = prodajneCene ? a.prodajna : 0;
        if (st.Dodaj(zps) <= 0) return neuspeh(s("stavka pocetnog stanja"));
    }
    // Posting puts the opening balances first in dokumenti_; napravi() relies on that when it
    // stores their count in otvaranje_.
    return proknjizi(s("PS"), zps, z.datDatum);
}

// A goods receipt from a drawn supplier, into either location. It brings goods in, so no line has
// to ask uzmi() for stock.
bool MesecFirme::prijemnica(const QDateTime& dan, int zlgId) {
    clsZak z;
    bool ino = false;
    if (!z.PostaviInicijalneVrednosti(ino)) return neuspeh(s("prijemnica"));
    z.lngZlgId = zlgId;
    z.lngPlId = dobavljaci_[ceo(0, 2)];
    z.strBrdok = QStringLiteral("D-%1").arg(ceo(1, 9999));
    z.datDatum = dan;
    z.datDatumPrijema = dan;
    int zup = z.Dodaj();
    if (zup <= 0) return neuspeh(s("prijemnica"));
    const int linija = ceo(1, 4);
    for (int i = 0; i < linija; ++i) {
        // The same article may be drawn for more than one line, which gives a receipt with two
        // prices for it.
        const Artikal& a = nasumicni();
        clsSak st;
        if (!st.PostaviInicijalneVrednosti(zup)) return neuspeh(s("stavka prijemnice"));
        st.lngRobId = a.robId;
        st.lngPorId = a.porId;
        // The purchase price that follows lies between 90 and 110 % of the article's: for 50.00
        // and a draw of 13 it is round(50 * 103) / 100 = 51.50.
        st.dblKolicina = kolicina(1000, 30000);
        // The price moves a little about the article's, so the average changes.
        st.dblNabCen = std::round(a.nabavna * (90 + ceo(0, 20))) / 100;
        // One line in four carries a discount, from 0.5 to 7.5 in steps of a half.
        st.dblRabat = ceo(0, 3) == 0 ? ceo(1, 15) / 2.0 : 0;
        // The store takes the article's current selling price with VAT, the wholesale location its
        // own price from veleprodajnaCena().
        st.dblProdCen = zlgId == maloprodaja_ ? a.prodajna : veleprodajnaCena(a);
        const int sup = st.Dodaj(zup);
        // The line is added and then changed once under the same id. Izmeni must answer with that
        // id; any other answer counts as a failure.
        if (sup <= 0 || st.Izmeni(sup) != sup) return neuspeh(s("stavka prijemnice"));
    }
    return proknjizi(s("PRI"), zup, dan);
}

// Quantity in less quantity out of one article at one location, as posted so far. It gives 0 when
// there is no position; a zlgId of 0 or less stands for the wholesale location.
double MesecFirme::stanje(int robId, int zlgId) {
    return Sql::skalar(db_,
                       s("SELECT COALESCE(SUM(Slg_Kol_Ul - Slg_Kol_Izl), 0) FROM Stv_Lag WHERE "
                         "Zlg_Id = :z AND Rob_Id = :r"),
                       {{s("z"), zlgId > 0 ? zlgId : veleprodaja_}, {s("r"), robId}})
        .toDouble();
}

// Reserves a quantity for the document being written. Its lines are not posted yet, so stanje()
// does not know of them and the amount already taken is subtracted here. At least 1 must stay on
// stock: with 10 on hand a line of 6 passes, and a second line of 4 is refused because 10 - 6 = 4
// is less than 5. proknjizi() clears the reservations.
bool MesecFirme::uzmi(int robId, int zlgId, double kolicina) {
    // A pair not met before starts at 0. The reference lets the sum below update the map directly.
    double& uzeto = uzeto_[{zlgId, robId}];
    if (stanje(robId, zlgId) - uzeto < kolicina + 1) return false;
    uzeto += kolicina;
    return true;
}

// Index into roba_ of the article the wholesale location holds most of; on a tie the earlier one
// stays. Reservations are not considered, so the caller still has to ask uzmi().
int MesecFirme::najviseNaStanju() {
    int najbolji = 0;
    for (int i = 1; i < int(roba_.size()); ++i)
        if (stanje(roba_[i].robId) > stanje(roba_[najbolji].robId)) najbolji = i;
    return najbolji;
}

// Makes the carrier's invoice and its cost row, and returns its id, or 0 after a failure. It is
// left unposted: ulazniRacun() links it to the goods invoice and it is posted together with that
// one.
int MesecFirme::racunPrevoza(const QDateTime& dan) {
    clsZurKnjiga k;
    if (!k.PostaviInicijalneVrednosti(false)) return neuspeh(s("racun prevoza"));
    k.lngPlId = dobavljaci_[ceo(0, 2)];
    k.lngTurId = prevoz_;
    // Rate 4 is the 20 % one, as in maticniPodaci(), and must match the 0.2 used for the tax
    // below.
    k.lngPorId = 4;
    k.blnPDV = true;
    k.strBrDok = QStringLiteral("T-%1").arg(ceo(1, 9999));
    k.datDatum = k.datDatumKnjizenja = k.datDatumPDV = dan;
    const double osnovica = iznos(1000, 99999);
    // The tax is rounded to cents before it is added, so base and tax sum exactly to the value:
    // 1234.56 gives 246.91 of tax and a value of 1481.47.
    const double porez = ZaokruziNaParno(osnovica * 0.2, 2);
    k.dblVrednost = osnovica + porez;
    k.dblPorez = porez;
    const int tr = k.Dodaj();
    if (tr <= 0) return neuspeh(s("racun prevoza"));
    // Its one cost row, of the transport type at 20 %, as the book's entry writes it.
    if (clsTroskovi().Dodaj(tr, prevoz_, 0, 0, 4, osnovica + porez, porez) <= 0 ||
        !k.SabiranjeTroskova(tr))
        return neuspeh(s("trosak prevoza"));
    return tr;
}

// An incoming goods invoice into the wholesale location, on request with a transport invoice whose
// cost is shared over its lines. The order matters: lines, split by type and rate, dependent cost,
// and only then the posting.
bool MesecFirme::ulazniRacun(const QDateTime& dan, bool zavisniTrosak) {
    clsZur z;
    bool ino = false;
    if (!z.PostaviInicijalneVrednosti(ino)) return neuspeh(s("ulazni racun"));
    z.lngPlId = dobavljaci_[ceo(0, 2)];
    z.lngZlgId = veleprodaja_;
    z.strBrdok = QStringLiteral("UR-%1").arg(ceo(1, 9999));
    z.datDatum = z.datDatumKnjizenja = dan;
    z.blnPDV = true;
    const int zur = z.Dodaj();
    if (zur <= 0) return neuspeh(s("ulazni racun"));
    const int linija = ceo(1, 4);
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        clsSur st;
        // A copy goes into the call, so the id kept in zur cannot be changed by it.
        int zz = zur;
        if (!st.PostaviInicijalneVrednosti(zz)) return neuspeh(s("stavka ulaznog racuna"));
        st.lngZurId = zur;
        st.lngRobId = a.robId;
        st.lngPorId = a.porId;
        st.dblKolicina = kolicina(1000, 30000);
        // The price varies between 90 and 110 % of the article's, as on a goods receipt.
        st.dblNabCen = std::round(a.nabavna * (90 + ceo(0, 20))) / 100;
        st.dblRabat = ceo(0, 3) == 0 ? ceo(1, 15) / 2.0 : 0;
        st.dblProdCen = veleprodajnaCena(a);
        if (st.Dodaj(zur, true) <= 0) return neuspeh(s("stavka ulaznog racuna"));
    }
    // The split by goods type and rate, as the register forms it before posting.
    if (!z.IzracunajTroskove(zur)) return neuspeh(s("raspodela troskova"));
    z.SabiranjeTroskova(zur);
    // The linked invoices are recorded with the document in dokumenti_, so a later repeat of the
    // posting hands on the same list.
    std::vector<int> troskovi;
    if (zavisniTrosak) {
        const int tr = racunPrevoza(dan);
        // No message is added here, because racunPrevoza() has already stored the one that tells
        // the cause.
        if (tr <= 0) return false;
        troskovi.push_back(tr);
        clsZavisniTroskovi zt;
        // Linked as the header dialog links an invoice: no cost type of the link's own.
        const int ztId = zt.Dodaj(zur, tr, 0);
        // The cost is taken net of VAT from the stored row: a value of 1481.47 with 246.91 of tax
        // gives 1234.56 to share out.
        const double osnovica =
            Sql::skalar(db_, s("SELECT Ut_Iznos - Ut_Porez FROM UR_Troskovi WHERE Zur_Id = :z"),
                        {{s("z"), tr}})
                .toDouble();
        // The cost shared over the items by net value, as the register's command does.
        if (ztId <= 0 || !zt.Izmeni(ztId, osnovica) || !ObracunUR::IzracunajZavisneTroskove(zur))
            return neuspeh(s("zavisni trosak"));
    }
    return proknjizi(s("UR"), zur, dan, true, troskovi);
}

// Moves goods from the wholesale location to the store, where they are carried at the selling
// price with VAT.
bool MesecFirme::prenosnica(const QDateTime& dan) {
    Prenosnica z = clsPrenosnica::Nova();
    z.zlgIdIzvor = veleprodaja_;
    z.zlgIdPonor = maloprodaja_;
    z.datum = dan;
    const int zpren = clsPrenosnica().Dodaj(z);
    if (zpren <= 0) return neuspeh(s("prenosnica"));
    const int linija = ceo(1, 3);
    // Counts the lines really written. It can end below linija, because a line that the stock does
    // not allow is skipped and takes no number.
    int redBr = 0;
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        const double q = kolicina(500, 9999);
        // Without this check two lines of one article could together take more than the location
        // holds.
        if (!uzmi(a.robId, veleprodaja_, q)) continue;
        // The source's average, the store's selling price with VAT.
        const double pros = Sql::skalar(db_,
                                        s("SELECT Slg_Pros_Cen FROM Stv_Lag WHERE Zlg_Id = :z AND "
                                          "Rob_Id = :r"),
                                        {{s("z"), veleprodaja_}, {s("r"), a.robId}})
                                .toDouble();
        if (clsPrenosnica().DodajStavku(zpren, a.robId, a.porId, ++redBr, q, pros, a.prodajna, 0) <=
            0)
            return neuspeh(s("stavka prenosnice"));
    }
    // When no line found enough stock, the empty document is deleted and the step still counts as
    // done: an unlucky draw is no failure, but an empty document must not be posted.
    if (redBr == 0) return clsPrenosnica().Brisi(zpren) ? true : neuspeh(s("prazna prenosnica"));
    return proknjizi(s("PREN"), zpren, dan);
}

// A delivery note followed by the invoice made from it. The note moves the goods and the invoice
// books the sale, so the quantities leave the stock once.
bool MesecFirme::otpremnicaSaRacunom(const QDateTime& dan) {
    Otpremnica z;
    // The proposal supplies the number and the document's label, and Dodaj gets it again beside
    // the header.
    const sales::otpremnice::PredlogOtpremnice predlog = sales::otpremnice::PredloziOtpremnicu();
    z.redBr = predlog.redBr;
    z.brDok = predlog.brDok;
    z.zlgId = veleprodaja_;
    z.plId = kupci_[ceo(0, 2)];
    z.datum = dan;
    clsOtpremnica otp;
    const int zo = otp.Dodaj(z, predlog);
    if (zo <= 0) return neuspeh(s("otpremnica"));
    const int linija = ceo(1, 3);
    int redBr = 0;
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        const double q = kolicina(500, 9999);
        if (!uzmi(a.robId, veleprodaja_, q)) continue;
        // Sold at 115 to 155 % of the purchase price: 80.00 with a draw of 20 gives 80 * 1.35 =
        // 108.00. One line in four has a discount of 1 to 10 %.
        if (otp.DodajStavku(zo, a.robId, ++redBr, QString(), q, 0,
                            std::round(a.nabavna * (115 + ceo(0, 40))) / 100,
                            ceo(0, 3) == 0 ? ceo(1, 10) : 0, 0) <= 0)
            return neuspeh(s("stavka otpremnice"));
    }
    if (redBr == 0) return otp.Brisi(zo) ? true : neuspeh(s("prazna otpremnica"));
    // The note is posted before its invoice exists. If this fails, no invoice is made.
    if (!proknjizi(s("OTP"), zo, dan)) return false;
    // The invoice of the note: its header as the invoice dialog saves it, the note's lines.
    clsZir r;
    if (!r.PostaviInicijalneVrednosti(false)) return neuspeh(s("racun otpremnice"));
    r.lngZlgId = veleprodaja_;
    r.lngPlId = z.plId;
    r.datDatum = dan;
    r.strOsnov = s("Otpremnica br. ") + z.brDok;
    const int zir = r.Dodaj();
    // The invoice takes its lines from the note instead of drawing new ones. It is recorded with
    // robno false, and stornoRacuna() therefore passes over it.
    if (zir <= 0 || !otp.UpisiStavkeRacuna(zo, zir, true)) return neuspeh(s("racun otpremnice"));
    // An invoice of notes goes to the ledger only: the notes moved the goods.
    return proknjizi(s("IR"), zir, dan, false);
}

// A receipt of the store: lines, then the payment split over the methods, then the posting. The
// payment has to wait for the lines, as it divides the total they make.
bool MesecFirme::maloprodajniRacun(const QDateTime& dan) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviInicijalneVrednosti()) return neuspeh(s("maloprodajni racun"));
    z.datDatum = dan;
    const int zim = z.Dodaj();
    if (zim <= 0) return neuspeh(s("maloprodajni racun"));
    const int linija = ceo(1, 4);
    int dodato = 0;
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        const double q = kolicina(100, 4999);
        // Checked against the store's stock, not the wholesale location's.
        if (!uzmi(a.robId, maloprodaja_, q)) continue;
        clsStavkeMLPracuna st;
        if (!st.PostaviInicijalneVrednosti(zim)) return neuspeh(s("stavka maloprodaje"));
        st.lngRobId = a.robId;
        st.lngPorId = a.porId;
        st.lngZlgId = maloprodaja_;
        st.dblKolicina = q;
        // The price at which the store carries the article at this moment, including any change
        // nivelacija() has made.
        st.dblProdCen = a.prodajna;
        // Saved as the register saves a line: added, then changed (the total follows).
        const int sim = st.Dodaj(zim);
        if (sim <= 0 || !st.PostaviElementarnaSvojstva(sim) || st.Izmeni(sim) != sim)
            return neuspeh(s("stavka maloprodaje"));
        // Counts the lines that were written; a receipt left without one is deleted below before
        // any payment is entered.
        ++dodato;
    }
    if (dodato == 0) return clsZaglavljeMLPracuna().Brisi(zim) ? true : neuspeh(s("prazan racun"));
    // Paid in cash, by card, or part by card and the rest in cash, as the payment dialog
    // writes the methods' amounts.
    if (!z.PostaviElementarnaSvojstva(zim)) return neuspeh(s("maloprodajni racun"));
    // The total is read back from the saved header and rounded to cents, so the payments add up to
    // what was stored.
    const double vrednost = ZaokruziNaParno(z.dblVrednost, 2);
    // 0 is all cash, 1 all by card and 2 a mix. For a total of 1000 and a draw of 35 the mix is
    // 350 by card and 650 in cash.
    const int nacin = ceo(0, 2);
    const double karticom = nacin == 0   ? 0
                            : nacin == 1 ? vrednost
                                         : ZaokruziNaParno(vrednost * ceo(10, 90) / 100, 2);
    clsZimPlacanja pl;
    pl.Izlistaj(zim);
    // The rows of the payment methods are already there and get their amounts here: method 3 the
    // card part, method 4 the rest, the others 0. Taking the cash part as a difference keeps the
    // sum equal to the total.
    for (RecordSet r = pl.rsLista; r.IsOpen() && !r.Eof(); r.MoveNext()) {
        const int npl = r.value(s("Npl_Id")).toInt();
        const double iznos = npl == 3 ? karticom : npl == 4 ? vrednost - karticom : 0;
        if (!pl.Izmeni(r.value(s("Zrp_Id")).toInt(), iznos)) return neuspeh(s("placanje"));
    }
    // Tells pazar() that the day had sales; on a day without receipts it makes nothing.
    ++racunaDana_;
    return proknjizi(s("MPR"), zim, dan);
}

// Goods come back from a customer into the given location. They raise the stock, so no reservation
// is made.
bool MesecFirme::povratnicaKupca(const QDateTime& dan, int zlgId) {
    PovratnicaKupca z = clsPovratnicaKupca::Predlog();
    z.plId = kupci_[ceo(0, 2)];
    z.zlgId = zlgId;
    z.datum = dan;
    clsPovratnicaKupca p;
    const int zip = p.Dodaj(z);
    if (zip <= 0) return neuspeh(s("povratnica kupca"));
    const int linija = ceo(1, 2);
    int redBr = 0;
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        const double q = kolicina(100, 2999);
        // Goods the location sold: an article it keeps a position of.
        if (stanje(a.robId, zlgId) <= 0) continue;
        // The selling price is passed only for the store, which is kept at selling prices; the
        // wholesale location gets 0.
        if (p.DodajStavku(zip, a.robId, ++redBr, q, a.nabavna,
                          zlgId == maloprodaja_ ? a.prodajna : 0) <= 0)
            return neuspeh(s("stavka povratnice kupca"));
    }
    if (redBr == 0) return p.Brisi(zip) ? true : neuspeh(s("prazna povratnica kupca"));
    return proknjizi(s("IPOV"), zip, dan);
}

// Goods go back to a supplier from the given location. They leave the stock, hence the reservation
// for each line.
bool MesecFirme::povratnicaDobavljacu(const QDateTime& dan, int zlgId) {
    clsPovratnicaDobavljacu p;
    // Both the sequence number and the document's label are asked for by year, which comes from
    // the document's date.
    const int godina = dan.date().year();
    const int zup = p.Dodaj(
        dobavljaci_[ceo(0, 2)], 0, zlgId, 0, 0, clsPovratnicaDobavljacu::SledeciRedniBroj(godina),
        clsPovratnicaDobavljacu::SledeciBrojDokumenta(godina), dan, QString(), false);
    if (zup <= 0) return neuspeh(s("povratnica dobavljacu"));
    const int linija = ceo(1, 2);
    int redBr = 0;
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        const double q = kolicina(100, 4999);
        // A refused line is skipped before ++redBr runs, so the numbers of the lines stay without
        // gaps.
        if (!uzmi(a.robId, zlgId, q)) continue;
        if (p.DodajStavku(zup, a.robId, 0, ++redBr, q, a.nabavna,
                          zlgId == maloprodaja_ ? a.prodajna : 0) <= 0)
            return neuspeh(s("stavka povratnice dobavljacu"));
    }
    if (redBr == 0) return p.Brisi(zup) ? true : neuspeh(s("prazna povratnica dobavljacu"));
    return proknjizi(povratnice::kKod, zup, dan);
}

// Changes selling prices at the store for one or two articles that it has in stock. The prices in
// roba_ follow only after the posting has succeeded.
bool MesecFirme::nivelacija(const QDateTime& dan) {
    clsNivelacija n;
    const int zniv =
        n.Dodaj(maloprodaja_, id(s("SELECT COALESCE(MAX(Zniv_Red_Br), 0) + 1 FROM Zag_Niv")),
                clsNivelacija::SledeciBroj(maloprodaja_), dan, dan, QString(), 0);
    if (zniv <= 0) return neuspeh(s("nivelacija"));
    const int linija = ceo(1, 2);
    int redBr = 0;
    // Holds pointers into roba_, which stay valid because no article is added while the method
    // runs.
    std::vector<std::pair<Artikal*, double>> nove;
    for (int i = 0; i < linija; ++i) {
        Artikal& a = nasumicni();
        // Between 90 and 115 % of the present price: 200.00 with a draw of 5 becomes round(200 *
        // 95) / 100 = 190.00.
        const double nova = std::round(a.prodajna * (90 + ceo(0, 25))) / 100;
        RecordSet r =
            Sql::upit(db_,
                      s("SELECT Slg_Kol_Ul - Slg_Kol_Izl, Slg_Prod_Cen, Slg_Pros_Cen FROM "
                        "Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
                      {{s("z"), maloprodaja_}, {s("r"), a.robId}});
        // Left out when the store has no position or nothing in stock, or when the drawn price
        // equals the old one: there would be no difference to book.
        if (r.Eof() || r.value(0).toDouble() <= 0 || nova == a.prodajna) continue;
        // An article may appear once in the document. A second line would start from the same old
        // price and count the stock twice.
        bool dvaput = false;
        for (const auto& [b, c] : nove) dvaput = dvaput || b == &a;
        if (dvaput) continue;
        // The line is first added without a new price, then changed with the prices that
        // IzNoveCene() works out from the new price and the article's VAT rate.
        const int sniv = n.DodajStavku(zniv, a.robId, ++redBr, r.value(0).toDouble(),
                                       r.value(1).toDouble(), 0, r.value(2).toDouble(), false);
        const nivelacije::CeneStavke c = nivelacije::IzNoveCene(nova, 0, a.stopa, 0);
        if (sniv <= 0 ||
            !n.IzmeniStavku(sniv, a.robId, redBr, r.value(0).toDouble(), r.value(1).toDouble(),
                            c.bezPDV, c.nova, r.value(2).toDouble(), false))
            return neuspeh(s("stavka nivelacije"));
        nove.push_back({&a, c.nova});
    }
    if (redBr == 0) return n.Brisi(zniv) ? true : neuspeh(s("prazna nivelacija"));
    if (!proknjizi(s("NIV"), zniv, dan)) return false;
    // Done last, so that a failed posting leaves the old prices in roba_. Later receipts,
    // transfers and store sales pick up the new ones.
    for (const auto& [a, c] : nove) a->prodajna = c;
    return true;
}

// Shared by documents that issue goods: draws one to three articles, reserves each quantity and
// lets the caller's function write the line with the number it is given. Returns the count of
// lines written, 0 when the stock allowed none, or -1 when dodaj failed. It stores no message, so
// the caller has to report.
int MesecFirme::stavkeSaLagera(int zlgId, int odHiljaditih, int doHiljaditih,
                               const std::function<bool(const Artikal&, double, int)>& dodaj) {
    const int linija = ceo(1, 3);
    int redBr = 0;
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        const double q = kolicina(odHiljaditih, doHiljaditih);
        if (!uzmi(a.robId, zlgId, q)) continue;
        if (!dodaj(a, q, ++redBr)) return -1;
    }
    return redBr;
}

// An internal receipt entered by the store, with the wholesale location as the issuer. Stock is
// therefore reserved at the wholesale location.
bool MesecFirme::internaPrijemnica(const QDateTime& dan) {
    clsInternaPrijemnica p;
    InternaPrijemnica z;
    z.zlgId = maloprodaja_;
    z.zlgIdIzlaz = veleprodaja_;
    // The next number is one above the highest stored; COALESCE makes it 1 in an empty table.
    z.redBr = id(s("SELECT COALESCE(MAX(Zip_Red_Br), 0) + 1 FROM Zint_Pri"));
    z.brDok = clsInternaPrijemnica::SledeciBroj(maloprodaja_);
    z.datum = dan;
    const int zip = p.Dodaj(z);
    if (zip <= 0) return neuspeh(s("interna prijemnica"));
    // The purchase price is the issuing average, which the posting writes.
    const int redBr =
        stavkeSaLagera(veleprodaja_, 500, 9999, [&](const Artikal& a, double q, int rb) {
            return p.DodajStavku(zip, a.robId, rb, q, 0, a.prodajna) > 0;
        });
    // -1 and 0 are kept apart: the first is a failed write and ends the month, the second an empty
    // document that is removed.
    if (redBr < 0) return neuspeh(s("stavka interne prijemnice"));
    if (redBr == 0) return p.Brisi(zip) ? true : neuspeh(s("prazna interna prijemnica"));
    return proknjizi(s("INPRI"), zip, dan);
}

// The same movement as internaPrijemnica(), but entered by the issuing side: zlgId is the
// wholesale location here and the store stands in zlgIdUlaz.
bool MesecFirme::internaOtpremnica(const QDateTime& dan) {
    clsInternaOtpremnica o;
    InternaOtpremnica z;
    z.zlgId = veleprodaja_;
    z.zlgIdUlaz = maloprodaja_;
    z.redBr = id(s("SELECT COALESCE(MAX(Zio_Red_Br), 0) + 1 FROM Zint_Otp"));
    z.brDok = clsInternaOtpremnica::SledeciBroj(veleprodaja_);
    z.datum = z.datumKnjizenja = dan;
    const int zio = o.Dodaj(z);
    if (zio <= 0) return neuspeh(s("interna otpremnica"));
    // The issuing average is what the posting writes; the store takes the selling price.
    const int redBr =
        stavkeSaLagera(veleprodaja_, 500, 9999, [&](const Artikal& a, double q, int rb) {
            return o.DodajStavku(zio, a.robId, rb, q, 0, 0, a.prodajna) > 0;
        });
    if (redBr < 0) return neuspeh(s("stavka interne otpremnice"));
    if (redBr == 0) return o.Brisi(zio) ? true : neuspeh(s("prazna interna otpremnica"));
    return proknjizi(s("INOTP"), zio, dan);
}

// Corrects the value of one position and leaves its quantity as it is. Where the drawn position
// cannot bear the correction, the step ends with true and no document.
bool MesecFirme::ispravka(const QDateTime& dan, int zlgId) {
    const Artikal& a = nasumicni();
    // The amount goes either up or down, so one of gore and dole is 0. this-> is needed because
    // the local variable hides the method of the same name.
    const double iznos = this->iznos(1, 50000), gore = ceo(0, 1) ? iznos : 0,
                 dole = gore == 0 ? iznos : 0;
    // Down only by what the position holds of that value.
    const char* const vrednost = zlgId == maloprodaja_ ? "Slg_Prod_Vred_Ul - Slg_Prod_Vred_Izl"
                                                       : "Slg_Nab_Vred_Ul - Slg_Nab_Vred_Izl";
    // Requires goods in stock and a value of at least 1 left after a decrease. A decrease of 300
    // needs a value of 301 or more.
    if (stanje(a.robId, zlgId) <= 0 ||
        Sql::skalar(
            db_, s("SELECT ") + s(vrednost) + s(" FROM Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
            {{s("z"), zlgId}, {s("r"), a.robId}})
                .toDouble() < dole + 1)
        return true;
    clsIspravka isp;
    const int z =
        isp.Dodaj(zlgId, 0, id(s("SELECT COALESCE(MAX(Zispr_Red_Br), 0) + 1 FROM Zag_Ispravka")),
                  clsIspravka::SledeciBroj(), dan, QString(), QString(), 0);
    if (z <= 0) return neuspeh(s("ispravka"));
    // The store's correction is of its selling value, the wholesale location's of its purchase
    // value. The check above reads the matching columns.
    const bool prodavnica = zlgId == maloprodaja_;
    // The zeros after the line number leave quantity and prices untouched; of the four values that
    // follow, at most one is above 0.
    if (isp.DodajStavku(z, a.robId, 1, 0, 0, 0, prodavnica ? 0 : gore, prodavnica ? 0 : dole,
                        prodavnica ? gore : 0, prodavnica ? dole : 0) <= 0)
        return neuspeh(s("stavka ispravke"));
    return proknjizi(s("ISPR"), z, dan);
}

// A stock count of a location, from which a surplus and a shortage document are made and posted.
bool MesecFirme::popis(const QDateTime& dan, int zlgId) {
    clsZPopis z;
    if (!z.PostaviInicSvojstva()) return neuspeh(s("popis"));
    z.lngZlgId = zlgId;
    z.lngMagId = 0;
    z.datDatum = dan;
    const int zpop = z.Dodaj();
    if (zpop <= 0) return neuspeh(s("popis"));
    const int linija = ceo(2, 3);
    for (int i = 0; i < linija; ++i) {
        const Artikal& a = nasumicni();
        // Positive for a surplus, negative for a shortage. It is drawn before the article is
        // tested, so a skipped article still uses up its draws.
        const double razlika = kolicina(-3000, 3000);
        RecordSet r =
            Sql::upit(db_,
                      s("SELECT Slg_Kol_Ul - Slg_Kol_Izl, Slg_Pros_Cen, Slg_Prod_Cen FROM "
                        "Stv_Lag WHERE Zlg_Id = :z AND Rob_Id = :r"),
                      {{s("z"), zlgId}, {s("r"), a.robId}});
        // An article counted once, of which more is held than a shortage takes.
        if (r.Eof() || r.value(0).toDouble() < 5 || razlika == 0 ||
            Sql::skalar(db_, s("SELECT COUNT(*) FROM Stv_Popis WHERE Zpop_Id = :z AND Rob_Id = :r"),
                        {{s("z"), zpop}, {s("r"), a.robId}})
                    .toInt() > 0)
            continue;
        clsSPopis st;
        int zp = zpop;
        if (!st.PostaviInicijalneVrednosti(zp)) return neuspeh(s("stavka popisa"));
        st.lngZpopId = zpop;
        st.lngRobId = a.robId;
        // The book quantity and the counted one differ by razlika: 12.5 in the books with a
        // difference of -2 is counted as 10.5.
        st.dblStanjeLager = r.value(0).toDouble();
        st.dblStanjePopis = r.value(0).toDouble() + razlika;
        st.dblProsCen = r.value(1).toDouble();
        st.dblProdCen = r.value(2).toDouble();
        if (st.Dodaj(zp) <= 0) return neuspeh(s("stavka popisa"));
    }
    // The surplus and the shortage of the count, each posted when it has lines.
    for (const bool visak : {true, false}) {
        // Both documents are made from the count, also when all differences have the same sign.
        // The local id is the document's key and hides the method id() within the loop.
        const int id = visak ? z.NapraviVisak(zpop) : z.NapraviManjak(zpop);
        if (id <= 0) return neuspeh(s("dokument popisa"));
        const QString kod = visak ? s("VIS") : s("MANJ");
        // A document without lines is deleted rather than posted, for example the shortage of a
        // count that found surpluses only.
        if (Sql::skalar(db_,
                        visak ? s("SELECT COUNT(*) FROM Stv_Visak WHERE Zvi_Id = :i")
                              : s("SELECT COUNT(*) FROM Stv_Manjak WHERE Zma_Id = :i"),
                        {{s("i"), id}})
                .toInt() == 0) {
            if (!DokumentKorekcije(visak ? KodKorekcije::VIS : KodKorekcije::MANJ).Brisi(id))
                return neuspeh(s("prazan dokument popisa"));
            continue;
        }
        if (!proknjizi(kod, id, dan)) return false;
    }
    return true;
}

// Reverses the last outgoing invoice that moved goods itself. The search runs from the end of
// dokumenti_ and passes over invoices made from delivery notes, which have robno false.
bool MesecFirme::stornoRacuna(const QDateTime& dan) {
    const auto racun = std::find_if(dokumenti_.rbegin(), dokumenti_.rend(), [](const Dokument& d) {
        return d.kod == QLatin1String("IR") && d.robno;
    });
    // Early in the month there may be no such invoice yet, and then there is nothing to reverse.
    if (racun == dokumenti_.rend()) return true;
    const int storno = IrStavke::Kopiraj(racun->id, true);
    if (storno <= 0) return neuspeh(s("storno racuna"));
    // Dated the day it is made, as the header dialog saves it.
    clsZir z;
    if (!z.PostaviSvojstva(storno)) return neuspeh(s("storno racuna"));
    // The copy was loaded from its stored row first, so saving it changes the date and keeps the
    // rest.
    z.datDatum = dan;
    if (z.Izmeni(storno) <= 0) return neuspeh(s("datum storna"));
    return proknjizi(s("IR"), storno, dan);
}

// A bank statement that pays part of the posted invoices of both sides. It reads what is posted at
// that moment, so it belongs after the documents of the month.
bool MesecFirme::izvod(const QDateTime& dan) {
    clsZaglavljeIzvoda z;
    if (!z.PostaviInicijalneVrednosti(false, false)) return neuspeh(s("izvod"));
    z.lngTrId = racun_;
    z.lngValId = 0;
    z.dblKurs = 0;
    z.datDatum = dan;
    z.strBrdok = s("1");
    const int ziz = z.Dodaj();
    if (ziz <= 0) return neuspeh(s("izvod"));
    // Filled along with the statement's lines. Statements do not pass through proknjizi(), so this
    // entry is completed and appended by hand at the end.
    Dokument d{s("I"), ziz, false};
    // The posted invoices of either side with their partners and values, each paid or not.
    const std::pair<const char*, bool> racuni[] = {
        {"SELECT Zir_Id, Pl_Id, Zir_Vrednost FROM Zi_Rac WHERE Zir_Proknjizeno_Fin <> 0 AND "
         "Zir_Vrednost > 0 ORDER BY Zir_Id",
         true},
        {"SELECT Zur_Id, Pl_Id, Zur_Vrednost FROM Zu_Rac WHERE Zur_Proknjizeno_Fin <> 0 AND "
         "Zur_Vrednost > 0 ORDER BY Zur_Id",
         false}};
    for (const auto& [upit, kupac] : racuni)
        for (RecordSet r = Sql::upit(db_, QLatin1String(upit)); !r.Eof(); r.MoveNext()) {
            // One invoice in four stays unpaid, one in four is paid in full and half of them in
            // part. A part of 40 % of 240.50 is 96.20.
            const int nacin = ceo(0, 3);
            if (nacin == 0) continue;
            const double vrednost = r.value(2).toDouble();
            // In full, or a part with cents.
            const double iznos =
                nacin == 1 ? vrednost : ZaokruziNaParno(vrednost * ceo(10, 90) / 100, 2);
            clsStavkeIzvoda st;
            int zz = ziz;
            if (!st.PostaviInicijalneVrednosti(zz)) return neuspeh(s("stavka izvoda"));
            st.lngPlId = r.value(1).toInt();
            // Customers are on 2040 and suppliers on 4350, the accounts seme() created; at()
            // throws when they are missing.
            st.lngKonId = kontoId_.at(kupac ? s("2040") : s("4350"));
            // A customer's payment is credited to the customer's account, a payment to a supplier
            // is debited to the supplier's. The other side stays 0.
            st.dblDuguje = kupac ? 0 : iznos;
            st.dblPotrazuje = kupac ? iznos : 0;
            const int siz = st.Dodaj(zz);
            if (siz <= 0) return neuspeh(s("stavka izvoda"));
            // Ties the statement's line to the invoice it pays. One of the two ids is set,
            // according to the side.
            DokumentUplate dok;
            (kupac ? dok.zirId : dok.zurId) = r.value(0).toInt();
            if (clsUplate().Dodaj(siz, 0, dok, st.dblDuguje, st.dblPotrazuje, true, false) <= 0)
                return neuspeh(s("uplata"));
            // The partner's line is kept as debit less credit, so 96.20 received from a customer
            // is recorded as -96.20.
            d.stavke.push_back(
                {kupac ? s("2040") : s("4350"), st.lngPlId, st.dblDuguje - st.dblPotrazuje});
        }
    // If no invoice was drawn for payment, the statement is deleted and nothing is appended to
    // dokumenti_.
    if (d.stavke.empty())
        return clsZaglavljeIzvoda().Brisi(ziz) ? true : neuspeh(s("prazan izvod"));
    if (izvodi::Proknjizi(ziz, false) <= 0) return neuspeh(s("izvod nije proknjizen"));
    // Marks the statement as being in the ledger, which proknjizi() does for the other documents.
    d.finansijsko = true;
    dokumenti_.push_back(d);
    return true;
}

// Turns the day's store receipts into takings and posts those to the ledger. It runs at the end of
// each working day, after the receipts are made.
bool MesecFirme::pazar(const QDateTime& dan) {
    if (racunaDana_ == 0) return true;
    // Reset at once, so the next day starts its own count.
    racunaDana_ = 0;
    // True: refused or failed.
    if (clsPazar().NapraviPazar(dan.date())) return neuspeh(s("pazar"));
    // The range includes midnight of the day and excludes the next midnight, so takings at any
    // hour of the day are found. Rows already in the ledger are left out.
    for (RecordSet r = Sql::upit(db_,
                                 s("SELECT Paz_Id FROM Pazar WHERE Kom_Id = 1 AND Paz_Za_Uplatu = "
                                   "0 AND Paz_Datum >= :d AND Paz_Datum < :k AND "
                                   "Paz_Proknjizeno_Fin = 0 ORDER BY Paz_Id"),
                                 {{s("d"), dan}, {s("k"), dan.addDays(1)}});
         !r.Eof(); r.MoveNext())
        if (!proknjizi(s("PAZ"), r.value(0).toInt(), dan, false)) return false;
    return true;
}

// An outgoing wholesale invoice. With ziaId above 0 it is the final invoice of that advance and
// goes to the advance's buyer; otherwise the buyer is drawn.
bool MesecFirme::izlazniRacun(const QDateTime& dan, int ziaId) {
    clsZir z;
    if (!z.PostaviInicijalneVrednosti(false)) return neuspeh(s("izlazni racun"));
    z.lngZlgId = veleprodaja_;
    z.lngPlId = ziaId > 0 ? id(s("SELECT Pl_Id FROM Zia_Rac WHERE Zia_Id = %1").arg(ziaId))
                          : kupci_[ceo(0, 2)];
    z.datDatum = dan;
    z.blnImaPorez = true;
    const int zir = z.Dodaj();
    // The buyer's discount rules are copied onto the invoice as soon as it has an id, before its
    // lines.
    if (zir <= 0 || !kasaRacuna(zir, z.lngPlId)) return neuspeh(s("izlazni racun"));
    const int linija = ceo(1, 4);
    int dodato = 0;
    // Runs through the drawn lines and goes on until one is written, so the invoice does not stay
    // empty. With two lines drawn and both refused, the third pass takes the article held in the
    // largest quantity.
    for (int i = 0; i < linija || dodato == 0; ++i) {
        // After the lines drawn, the article the location holds most of.
        const Artikal& a = i < linija ? nasumicni() : roba_[najviseNaStanju()];
        // Only what the wholesale location holds goes out.
        const double q = kolicina(500, 9999);
        if (!uzmi(a.robId, veleprodaja_, q)) {
            // If even that article cannot cover the quantity, the wholesale location counts as
            // empty and the month fails. A refused line among the drawn ones is merely skipped.
            if (i >= linija) return neuspeh(s("veleprodaja je prazna"));
            continue;
        }
        ++dodato;
        clsSir st;
        st.lngZirId = zir;
        if (!st.PostaviInicijalneVrednosti(zir)) return neuspeh(s("stavka racuna"));
        st.lngRobId = a.robId;
        st.lngPorId = a.porId;
        st.dblKolicina = q;
        // The same range as on a delivery note, 115 to 155 % of the purchase price.
        st.dblCena = std::round(a.nabavna * (115 + ceo(0, 40))) / 100;
        st.dblRabat = ceo(0, 3) == 0 ? ceo(1, 10) : 0;
        if (st.Dodaj(zir) <= 0) return neuspeh(s("stavka racuna"));
    }
    // Posted before it is tied to the advance, and a failed posting leaves the advance unlinked.
    if (!proknjizi(s("IR"), zir, dan)) return false;
    // Linked as the register links an invoice posted to stock, through its dialog.
    if (ziaId > 0 && !clsZirAvansi().PoveziSaRedovnimRacunom(ziaId, zir, 0))
        return neuspeh(s("zatvaranje avansa"));
    return true;
}

// A loan with fixed values and no draws, so it does not shift the sequence of the generator.
bool MesecFirme::kredit(const QDateTime& dan) {
    Kredit k;
    k.lngVkrId = Sql::skalar(db_, s("SELECT MIN(Vkr_Id) FROM Vrste_Kredita")).toInt();
    // The first supplier plays the creditor; the user of the loan is the firm's own legal person.
    k.lngPlIdKreditor = dobavljaci_.front();
    k.lngPlIdKorisnik = Sql::skalar(db_, s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")).toInt();
    k.lngValId =
        Sql::skalar(db_, s("SELECT Val_Id FROM Valute WHERE UPPER(Val_Naziv) = 'DINAR'")).toInt();
    k.lngRedBr = 1;
    k.dtDatum = dan;
    k.strPartija = s("K-1");
    k.dblVrednost = 1234.56;
    k.dblKurs = 1;
    const int kre = clsKrediti().Dodaj(k);
    if (kre <= 0) return neuspeh(s("kredit"));
    // Goes to the ledger only, as a loan moves no goods.
    return proknjizi(s("KRE"), kre, dan, false);
}

// An advance invoice with the buyer's payment for it. The payment's statement is posted first and
// the advance last, and the advance is then kept in avansi_ for konacniRacun().
bool MesecFirme::avans(const QDateTime& dan) {
    clsZirAvansniRob z;
    if (!z.PostaviInicijalneVrednosti(false)) return neuspeh(s("avans"));
    z.lngPlId = kupci_[ceo(0, 2)];
    z.datDatum = dan;
    const int zia = z.Dodaj();
    if (zia <= 0) return neuspeh(s("avans"));
    const int linija = ceo(1, 3);
    for (int i = 0; i < linija; ++i) {
        // No stock is reserved: an advance moves no goods, so an article the firm does not hold
        // may stand on it.
        const Artikal& a = nasumicni();
        clsSirAvansni st;
        if (!st.PostaviInicijalneVrednosti(zia)) return neuspeh(s("stavka avansa"));
        st.lngZiaId = zia;
        st.lngRobId = a.robId;
        st.lngPorId = a.porId;
        st.dblKolicina = kolicina(500, 9999);
        st.dblCena = std::round(a.nabavna * (115 + ceo(0, 40))) / 100;
        st.dblRabat = ceo(0, 3) == 0 ? ceo(1, 10) : 0;
        if (st.Dodaj(zia) <= 0) return neuspeh(s("stavka avansa"));
    }
    // Read back after the lines are saved and rounded to cents, because this is the amount the
    // buyer pays.
    const double vrednost = ZaokruziNaParno(
        Sql::skalar(db_, s("SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Id = :z"), {{s("z"), zia}})
            .toDouble(),
        2);
    // The buyer's money received on a statement of the day, linked to the advance.
    clsZaglavljeIzvoda zi;
    if (!zi.PostaviInicijalneVrednosti(false, false)) return neuspeh(s("izvod avansa"));
    zi.lngTrId = racun_;
    zi.lngValId = 0;
    zi.dblKurs = 0;
    zi.datDatum = dan;
    // The statement's number carries the id of the advance, which keeps it apart from the
    // month-end statement numbered 1.
    zi.strBrdok = QStringLiteral("A-%1").arg(zia);
    int ziz = zi.Dodaj();
    clsStavkeIzvoda st;
    if (ziz <= 0 || !st.PostaviInicijalneVrednosti(ziz)) return neuspeh(s("izvod avansa"));
    st.lngPlId = z.lngPlId;
    st.lngKonId = kontoId_.at(s("2040"));
    st.dblDuguje = 0;
    // The whole value is received, so it is credited to the buyer on 2040.
    st.dblPotrazuje = vrednost;
    const int siz = st.Dodaj(ziz);
    DokumentUplate dok;
    // Links the payment to the advance by ziaId instead of to an invoice.
    dok.ziaId = zia;
    if (siz <= 0 || clsUplate().Dodaj(siz, 0, dok, 0, vrednost, true, false) <= 0)
        return neuspeh(s("uplata avansa"));
    if (izvodi::Proknjizi(ziz, false) <= 0) return neuspeh(s("izvod avansa nije proknjizen"));
    // Appended by hand as a statement already in the ledger, with its one line as debit less
    // credit. That is why the amount is negative.
    dokumenti_.push_back({s("I"), ziz, false, true, {}, {{s("2040"), z.lngPlId, -vrednost}}});
    // The advance last: a document unposted and posted again is the last one, never the
    // statement.
    if (!proknjizi(s("AIR"), zia, dan, false)) return false;
    // Remembered only once the advance is posted.
    avansi_.push_back({zia, z.lngPlId});
    return true;
}

// Makes the final invoice of the oldest advance still open; without one it succeeds and does
// nothing.
bool MesecFirme::konacniRacun(const QDateTime& dan) {
    if (avansi_.empty()) return true;
    const int zia = avansi_.front().first;
    // Taken off the list before the invoice is made, so an advance gets one final invoice and the
    // closing loop in napravi() comes to an end.
    avansi_.erase(avansi_.begin());
    return izlazniRacun(dan, zia);
}

// Copies the buyer's cash discount rules onto an invoice. In DodajKassu the first argument names a
// partner and the second an invoice: maticniPodaci() filled the first, here the second is given.
bool MesecFirme::kasaRacuna(int zirId, int plId) {
    clsZir z;
    z.IzlistajKasse(1, plId, 0);
    for (RecordSet& k = z.rsKasse; k.IsOpen() && !k.Eof(); k.MoveNext())
        if (z.DodajKassu(0, zirId, 0, 0, k.value(s("Ksk_Za_Valutu")).toBool(),
                         k.value(s("Ksk_Rok_Od")).toInt(), k.value(s("Ksk_Rok_Do")).toInt(),
                         k.value(s("Ksk_Procenat")).toDouble()) <= 0)
            return neuspeh(s("kasa konto racuna"));
    return true;
}

// Lets the system work out the cash discounts that were earned and posts the book letters it
// writes for them. Without payments there is nothing earned, so izvod() has to come first.
bool MesecFirme::kasaKonto(const QDateTime& dan) {
    // The highest id before the calculation marks the boundary, 0 for an empty table. Letters
    // above it are the new ones and are posted.
    const int pre = id(s("SELECT COALESCE(MAX(Pis_Id), 0) FROM Pisma"));
    clsPismo().ObracunajKassu();
    for (RecordSet r = Sql::upit(
             db_, s("SELECT Pis_Id FROM Pisma WHERE Pis_Id > :p ORDER BY Pis_Id"), {{s("p"), pre}});
         !r.Eof(); r.MoveNext())
        if (!proknjizi(s("PIS"), r.value(0).toInt(), dan)) return false;
    return true;
}

// Sets a supplier's open invoice against a customer's. Where either side has none that qualifies,
// it returns true without a document.
bool MesecFirme::kompenzacija(const QDateTime& dan) {
    clsKompenzacija k;
    // The first invoice with more than 100 open in the offer list of a new set-off.
    const auto prvi = [](RecordSet& r, const char* kljuc, bool izlazna) {
        for (; r.IsOpen() && !r.Eof(); r.MoveNext()) {
            const double d = r.value(s("Duguje")).toDouble(),
                         p = r.value(s("Potrazuje")).toDouble();
            // A customer owes debit less credit, while the firm owes a supplier credit less debit.
            // With 500 debit and 350 credit a customer's invoice has 150 open.
            const double otvoreno = ZaokruziNaParno(izlazna ? d - p : p - d, 2);
            if (otvoreno > 100)
                return std::pair<int, double>{r.value(QLatin1String(kljuc)).toInt(), otvoreno};
        }
        // An id of 0 says that this partner has no suitable invoice, and the loops below move on
        // to the next one.
        return std::pair<int, double>{0, 0};
    };
    // The partners from a drawn one on, the first of each side that has such an invoice.
    std::pair<int, double> ur{0, 0}, ir{0, 0};
    int dobavljac = 0, kupac = 0;
    // Tries the three suppliers from the drawn one on: a start of 2 gives the order 2, 0, 1. The
    // loop ends at the first find, so dobavljac still names the partner the invoice belongs to.
    for (int i = 0, od = ceo(0, 2); i < 3 && ur.first == 0; ++i) {
        dobavljac = dobavljaci_[(od + i) % 3];
        k.IzlistajUlazneRacuneZaObracun(dobavljac, 0);
        ur = prvi(k.rsUR, "Zur_Id", false);
    }
    // The customers are searched in the same way, from a start drawn on its own.
    for (int i = 0, od = ceo(0, 2); i < 3 && ir.first == 0; ++i) {
        kupac = kupci_[(od + i) % 3];
        k.IzlistajIzlazneRacuneZaObracun(kupac, 0);
        ir = prvi(k.rsIR, "Zir_Id", true);
    }
    const auto [zur, ulazno] = ur;
    const auto [zir, izlazno] = ir;
    if (zur == 0 || zir == 0) return true;
    const int zkp = k.Dodaj(dobavljac, kupac, clsKompenzacija::SledeciRedniBroj(),
                            clsKompenzacija::SledeciBroj(), dan, QString());
    if (zkp <= 0) return neuspeh(s("kompenzacija"));
    // From 10 to 100 % of the smaller open amount, so neither invoice is settled beyond what is
    // open. For 150 and 400 with a draw of 60 it is 90.
    const double iznos = ZaokruziNaParno(std::min(ulazno, izlazno) * ceo(10, 100) / 100, 2);
    // Both lines carry the same amount, one for the supplier's invoice and one for the customer's,
    // which keeps the set-off in balance.
    if (k.DodajStavku(zkp, zur, 0, 0, iznos) <= 0 || k.DodajStavku(zkp, 0, zir, 0, iznos) <= 0)
        return neuspeh(s("stavka kompenzacije"));
    // No goods move. The flag of the set-off and its ledger entry are both handled in proknjizi().
    return proknjizi(s("KOMP"), zkp, dan, false);
}

// Issues goods from a location for the firm's own use, to the person made in maticniPodaci().
bool MesecFirme::internoTrebovanje(const QDateTime& dan, int zlgId) {
    clsInternoTrebovanje t;
    // The number continues the series that OpsegRednogBroja gives for the document's year.
    const int zit =
        t.Dodaj(zlgId, 0, 0, radnik_, RedniBroj::Sledeci(t.OpsegRednogBroja(dan.date().year())),
                t.SledeciBroj(), dan, QString(), false);
    if (zit <= 0) return neuspeh(s("interno trebovanje"));
    // The price is the average, which the posting writes.
    const int redBr = stavkeSaLagera(zlgId, 100, 4999, [&](const Artikal& a, double q, int rb) {
        return t.DodajStavku(zit, a.robId, rb, q, 0) > 0;
    });
    // stavkeSaLagera() reports a failed line by -1 and leaves the message to this method.
    if (redBr < 0) return neuspeh(s("stavka internog trebovanja"));
    if (redBr == 0) return t.Brisi(zit) ? true : neuspeh(s("prazno interno trebovanje"));
    return proknjizi(s("INTR"), zit, dan);
}

// Lends goods from a location to the same person. It is built like internoTrebovanje(), with a
// number series and a code of its own.
bool MesecFirme::revers(const QDateTime& dan, int zlgId) {
    clsRevers r;
    const int zrv =
        r.Dodaj(zlgId, 0, 0, radnik_, RedniBroj::Sledeci(r.OpsegRednogBroja(dan.date().year())),
                r.SledeciBroj(), dan, QString());
    if (zrv <= 0) return neuspeh(s("revers"));
    // The prices are the position's, which the posting writes.
    const int redBr = stavkeSaLagera(zlgId, 100, 2999, [&](const Artikal& a, double q, int rb) {
        return r.DodajStavku(zrv, a.robId, rb, q, 0, 0) > 0;
    });
    if (redBr < 0) return neuspeh(s("stavka reversa"));
    if (redBr == 0) return r.Brisi(zrv) ? true : neuspeh(s("prazan revers"));
    return proknjizi(s("REV"), zrv, dan);
}

// Creates two workers, forms the payroll run of the month with their pay and posts it to the
// ledger.
bool MesecFirme::obracunPlata(const QDateTime& dan) {
    ObracunPlata o;
    o.komId = 1;
    o.topId = 1;
    o.redBr = 1;
    // The month is stored as its first day, whatever day the run is dated.
    o.mesec = QDate(dan.date().year(), dan.date().month(), 1).startOfDay();
    o.datum = dan;
    clsObracunPlata_BUS obracun;
    const int op = obracun.Dodaj(o);
    if (op <= 0) return neuspeh(s("obracun plata"));
    for (int r = 1; r <= 2; ++r) {
        // The loop number ends the personal number as well as the surname, so the two people stay
        // distinct.
        const int fl = id(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES "
                            "('Radnik %1', 'Ana', '010199071001%1') RETURNING Fl_Id")
                              .arg(r));
        // Employed since 2020, and thus for the whole payroll month. The rows have to be there
        // before the pay is formed from them.
        Sql::izvrsi(db_,
                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) VALUES (1, :f, :r, "
                      ":od)"),
                    {{s("f"), fl}, {s("r"), r}, {s("od"), QDate(2020, 1, 1).startOfDay()}});
    }
    clsPlata_BUS plate;
    // A result of 0 from either call means that there is no pay to fill in, and that counts as a
    // failure.
    if (plate.Formiraj(op) == 0 || plate.Izlistaj(op) == 0) return neuspeh(s("plate"));
    clsStavkePlata_BUS stavke;
    for (RecordSet p = plate.rsLista.Clone(); !p.Eof(); p.MoveNext()) {
        const int plt = p.value(s("Plt_Id")).toInt();
        // This call signals success by -1, unlike the neighbouring ones, where 0 means failure.
        if (stavke.Formiraj(plt) != -1) return neuspeh(s("stavke plate"));
        // The gross with cents, the parts unrounded as the calculation leaves them.
        const double bruto = iznos(5000000, 15000000);
        // For a gross of 100000 the contributions are 14000, 5150 and 750. The tax is 10 % of the
        // remaining 80100, so 8010, and the net is 72090.
        const double pio = bruto * 0.14, zdr = bruto * 0.0515, nez = bruto * 0.0075;
        const double porez = (bruto - pio - zdr - nez) * 0.1;
        // The net is what remains after the employee's parts, so net, tax and contributions sum to
        // the gross, as the OP lines of seme() need. The employer's contributions come on top of
        // the gross.
        const std::pair<const char*, double> vrednosti[] = {
            {"UKUPNA_BRUTO_ZARADA", bruto},
            {"RADNIK_PIO", pio},
            {"RADNIK_ZDRAVSTVO", zdr},
            {"RADNIK_NEZAPOSLENI", nez},
            {"RADNIK_POREZ", porez},
            {"UKUPNA_NETO_ZARADA", bruto - pio - zdr - nez - porez},
            {"POSLODAVAC_PIO", bruto * 0.11},
            {"POSLODAVAC_ZDRAVSTVO", zdr},
            {"POSLODAVAC_NEZAPOSLENI", nez}};
        // The values are written by the name of the pay element; a result of 0 means that the
        // value was not written.
        for (const auto& [kod, x] : vrednosti)
            if (stavke.UpisiVrednostPoNazivu(plt, QLatin1String(kod), x) == 0)
                return neuspeh(s("vrednost plate"));
    }
    return proknjizi(s("OP"), op, dan, false);
}

// Posts a document to stock when robno is set, then to the ledger when its code has a mapping, and
// records it in dokumenti_. It is used for a first posting and for a repeated one, so the caller
// must remove an old entry before posting again.
bool MesecFirme::proknjizi(const QString& kod, int id, const QDateTime& dan, bool robno,
                           const std::vector<int>& vezani) {
    // The reservations were for the document now being posted; from here on stanje() shows its
    // effect itself. Keeping them would subtract the same goods twice.
    uzeto_.clear();
    Dokument d{kod, id, robno, false, vezani};
    // Stock comes before the ledger, because the stock posting writes the issuing averages into
    // the lines and the ledger books the values that result.
    if (robno) {
        const Knjizenje::Klasa* k = Knjizenje::nadji(kod);
        if (!k) return neuspeh(s("nema klase ") + kod);
        // The user answers every question before the posting with yes.
        (void)Knjizenje::PitanjaPreKnjizenja(kod, id);
        int i = id;
        if (!k->Proknjizi(i))
            return neuspeh(QStringLiteral("%1 %2 nije proknjizen").arg(kod).arg(id));
    }
    // A set-off settles its documents by its own flag, then goes to the ledger.
    if (kod == s("KOMP") && !clsKompenzacija().Proknjizi(id))
        return neuspeh(QStringLiteral("KOMP %1 nije proknjizena").arg(id));
    // A code without an entry in the map gets no voucher. finansijsko then stays false and
    // rasknjizi() skips the ledger for it.
    if (const auto m = MapaKnjizenja::nadji(kod)) {
        // An incoming invoice posts with its dependent-cost invoices, as its register does.
        const int zkn = kod == s("UR")
                            ? KomandeUR::ProknjiziUFinansijsko(id)
                            : clsDokument().Proknjizi_U_Finansijsko(kod, id, QString::number(id),
                                                                    m->kljuc, m->proknjizeno, dan);
        if (zkn <= 0)
            return neuspeh(QStringLiteral("%1 %2 nije proknjizen u finansijsko").arg(kod).arg(id));
        // The register forms an invoice's revenue lines after its posting.
        if (kod == s("IR") && !clsZir().IzracunajPrihode(id)) return neuspeh(s("prihodi racuna"));
        d.finansijsko = true;
    }
    // Reached only when all steps have succeeded, so the list holds posted documents in the order
    // of their posting.
    dokumenti_.push_back(d);
    return true;
}

// Undoes proknjizi() in the opposite order: the ledger first, then the flag of a set-off, then the
// stock. The entry in dokumenti_ is left to the caller.
bool MesecFirme::rasknjizi(const Dokument& d) {
    // Statements have a posting routine of their own and so are taken back by its counterpart.
    if (d.kod == s("I"))
        return izvodi::Rasknjizi(d.id) ? true : neuspeh(s("izvod nije rasknjizen"));
    // finansijsko was set when the mapping was found, so looking it up again by the same code
    // gives an entry.
    if (d.finansijsko) {
        const auto m = MapaKnjizenja::nadji(d.kod);
        const bool ok = d.kod == s("UR")
                            ? KomandeUR::RasknjiziIzFinansijskog(d.id)
                            : clsDokument().Rasknjizi_Iz_Finansijskog(
                                  d.kod, d.id, QString::number(d.id), m->kljuc, m->proknjizeno);
        if (!ok)
            return neuspeh(
                QStringLiteral("%1 %2 nije rasknjizen iz finansijskog").arg(d.kod).arg(d.id));
    }
    if (d.kod == s("KOMP") && !clsKompenzacija().Rasknjizi(d.id))
        return neuspeh(QStringLiteral("KOMP %1 nije rasknjizena").arg(d.id));
    int i = d.id;
    // The class was found when the document was posted to stock, which is why the result of
    // nadji() is used directly.
    if (d.robno && !Knjizenje::nadji(d.kod)->Rasknjizi(i))
        return neuspeh(QStringLiteral("%1 %2 nije rasknjizen").arg(d.kod).arg(d.id));
    return true;
}

// Builds the whole month and stops at the first step that fails. The sequence is part of the
// result: it fixes which draw belongs to which document and which goods are there to be issued.
bool MesecFirme::napravi() {
    // seme() uses the ids of the locations, so the master data come first.
    if (!maticniPodaci() || !seme()) return false;
    if (!pocetnoStanje(veleprodaja_, false) || !pocetnoStanje(maloprodaja_, true)) return false;
    // The number of documents before the month begins. rasknjiziDo() with this value takes back
    // the month and leaves the opening stock.
    otvaranje_ = dokumenti_.size();
    // The positions right after the opening, to compare with those left when the month has been
    // unposted.
    stanjeOtvaranja_ = pozicije();
    // The kinds of document a day draws from; the outgoing invoice takes the last draws too.
    const auto lager = [this] { return ceo(0, 1) ? maloprodaja_ : veleprodaja_; };
    // The place in this array decides which draw gives which document, so inserting or moving an
    // entry changes the month of every seed. The last entry has to remain the plain outgoing
    // invoice, as it gets the surplus draw.
    const std::function<bool(const QDateTime&)> vrste[] = {
        [&](const QDateTime& d) { return prijemnica(d, veleprodaja_); },
        [&](const QDateTime& d) { return prijemnica(d, maloprodaja_); },
        [&](const QDateTime& d) { return ulazniRacun(d, ceo(0, 2) == 0); },
        [&](const QDateTime& d) { return prenosnica(d); },
        [&](const QDateTime& d) { return otpremnicaSaRacunom(d); },
        [&](const QDateTime& d) { return povratnicaKupca(d, lager()); },
        [&](const QDateTime& d) { return povratnicaDobavljacu(d, lager()); },
        [&](const QDateTime& d) { return nivelacija(d); },
        [&](const QDateTime& d) { return internaPrijemnica(d); },
        [&](const QDateTime& d) { return internaOtpremnica(d); },
        [&](const QDateTime& d) { return ispravka(d, lager()); },
        [&](const QDateTime& d) { return popis(d, lager()); },
        [&](const QDateTime& d) { return stornoRacuna(d); },
        [&](const QDateTime& d) { return avans(d); },
        [&](const QDateTime& d) { return konacniRacun(d); },
        [&](const QDateTime& d) { return internoTrebovanje(d, lager()); },
        [&](const QDateTime& d) { return revers(d, lager()); },
        [&](const QDateTime& d) { return izlazniRacun(d); },
    };
    // Days from 2 on, and up to 27, because the closing documents are dated the 28th.
    for (int dan = 2; dan <= 27; ++dan) {
        if (danMeseca(dan).date().dayOfWeek() == Qt::Sunday) continue;  // closed on Sundays
        // Up to two receipts a day, times obim_. They come before the other documents, so they
        // sell what the store held in the morning.
        const int racuna = ceo(0, 2) * obim_;
        for (int n = 0; n < racuna; ++n)
            if (!maloprodajniRacun(danMeseca(dan))) return false;
        const int dokumenata = ceo(0, 3) * obim_;
        for (int n = 0; n < dokumenata; ++n) {
            // There are 18 entries and the draw runs from 0 to 18. Both 17 and 18 lead to the last
            // entry, so the plain outgoing invoice comes up in 2 of 19 draws and the others in 1.
            if (!vrste[std::min(ceo(0, int(std::size(vrste))), int(std::size(vrste)) - 1)](
                    danMeseca(dan)))
                return false;
            // Now and then the last document is unposted and posted again.
            if (ceo(0, 6) == 0) {
                // Copied, because the entry is removed before the document is posted again and
                // proknjizi() appends a new one. It need not be the document just drawn: a method
                // that found nothing to do returns true without adding one.
                const Dokument d = dokumenti_.back();
                dokumenti_.pop_back();
                if (!rasknjizi(d) || !proknjizi(d.kod, d.id, danMeseca(dan), d.robno, d.vezani))
                    return false;
            }
        }
        // The day's takings of the store, posted to the ledger row by row.
        if (!pazar(danMeseca(dan))) return false;
    }
    // At least one advance in the month, and the final invoices of those still open.
    if (std::none_of(dokumenti_.begin(), dokumenti_.end(),
                     [](const Dokument& d) { return d.kod == QLatin1String("AIR"); }) &&
        !avans(danMeseca(27)))
        return false;
    // Each pass takes one advance off the list, so none is left without its final invoice. These
    // are dated the 28th.
    while (!avansi_.empty())
        if (!konacniRacun(danMeseca(28))) return false;
    // The fixed assets' month: purchases, a write-off, a sale and the depreciation.
    if (!mesecSredstava()) return false;
    // The month's payroll run, posted at the month's end.
    if (!obracunPlata(danMeseca(28))) return false;
    // A loan the firm took, and the bank statement paying part of the invoices, at the
    // month's end.
    if (!kredit(danMeseca(28)) || !izvod(danMeseca(28))) return false;
    // After the payments: the cash discount they earned and a set-off, posted, unposted and
    // posted again.
    if (!kasaKonto(danMeseca(28)) || !kompenzacija(danMeseca(28))) return false;
    // The set-off if one was made, otherwise the last discount letter. When there is neither, the
    // statement is last, or the loan if the statement was empty too.
    const Dokument d = dokumenti_.back();
    if (d.kod == s("I")) return true;  // neither was made
    dokumenti_.pop_back();
    // The repeat takes robno and the linked invoices from the entry, so the document is posted the
    // same way as the first time.
    return rasknjizi(d) && proknjizi(d.kod, d.id, danMeseca(28), d.robno, d.vezani);
}

// Unposts from the newest document back until ostaje are left. Later documents drew on goods and
// prices of earlier ones, so the direction matters. An ostaje at or above the present count
// changes nothing.
bool MesecFirme::rasknjiziDo(size_t ostaje) {
    while (dokumenti_.size() > ostaje) {
        if (!rasknjizi(dokumenti_.back())) return false;
        // Removed only after it was unposted, so on a failure the offending document is still the
        // last in the list.
        dokumenti_.pop_back();
    }
    return true;
}

// A snapshot of all stock positions, keyed by location and article, with six sums: quantity,
// purchase value and selling value, each in and out.
MesecFirme::Stanje MesecFirme::pozicije() const {
    Stanje st;
    RecordSet r = Sql::upit(db_, s("SELECT Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                                   "Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                                   "Slg_Prod_Vred_Izl FROM Stv_Lag"));
    for (; !r.Eof(); r.MoveNext()) {
        std::vector<double> v;
        bool prazna = true;
        for (int i = 2; i < 8; ++i) {
            v.push_back(r.value(i).toDouble());
            // Empty means that all six sums are within a millionth of 0. A position with 10 in and
            // 10 out is not empty and stays in the snapshot.
            prazna = prazna && std::fabs(v.back()) < 1e-6;
        }
        // A position whose movements all went back counts as none.
        if (!prazna) st[{r.value(0).toInt(), r.value(1).toInt()}] = v;
    }
    return st;
}

// Prepares the fixed assets: accounts, depreciation groups, cost types, kinds of activity, some
// assets bought in 2025 and the calculation for February. It needs the UR scheme, so seme() must
// have run.
bool MesecFirme::sredstvaOtvaranje() {
    oj_ =
        id(s("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) VALUES (1, '01', "
             "'Uprava') RETURNING Oj_Id"));
    // Equipment at 20 % a year, buildings at 2.5 %, each with its correction account and a
    // cost type of incoming invoices booked on its account.
    const struct {
        const char *konto, *ispravka, *sifra, *naziv;
        double stopa;
    } grupe[] = {{"0230", "0239", "G1", "Oprema", 20}, {"0220", "0229", "G2", "Objekti", 2.5}};
    clsKonta konta;
    clsShemeKnjizenja sh;
    // The scheme header for incoming invoices made by seme(). The lines for the assets' accounts
    // are added to it.
    const int zhUr =
        id(s("SELECT z.Zh_Id FROM Zag_Sh z JOIN Dokument d ON d.Dok_Id = z.Dok_Id "
             "WHERE z.Kom_Id = 1 AND d.Dok_Oznaka = 'UR'"));
    const int keTrosak =
        id(s("SELECT k.Ke_Id FROM Knjizni_Elementi k JOIN Dokument d ON "
             "d.Dok_Id = k.Dok_Id WHERE d.Dok_Oznaka = 'UR' AND k.Ke_Naziv = "
             "'VREDNOST - TROSAK'"));
    if (zhUr <= 0 || keTrosak <= 0) return neuspeh(s("sema ulaznih racuna"));
    for (const auto& g : grupe) {
        const QString konto = QLatin1String(g.konto);
        // Both accounts of a group are created and remembered by number: 0230 with its correction
        // 0239, and 0220 with 0229.
        for (const char* k : {g.konto, g.ispravka})
            if ((kontoId_[QLatin1String(k)] =
                     konta.Dodaj(QLatin1String(k), QLatin1String(k), {}, false, false, false)) <= 0)
                return neuspeh(s("konto ") + QLatin1String(k));
        // Ties the asset account, its correction account and the yearly rate together. The id is
        // kept under the asset account's number, which is how the assets below find their group.
        grupaOS_[konto] = clsAmortizacioneGrupe().Dodaj(
            1, kontoId_[konto], kontoId_[QLatin1String(g.ispravka)], QLatin1String(g.sifra),
            QLatin1String(g.naziv), g.stopa, false);
        // A cost type for each group, so an invoice for equipment is booked on 0230 and one for
        // buildings on 0220.
        turOS_[konto] = id(QStringLiteral("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, "
                                          "Tur_Oznaka, Tur_Odbija_PDV) VALUES ('%1', '%2', -1) "
                                          "RETURNING Tur_Id")
                               .arg(QLatin1String(g.naziv), QLatin1String(g.sifra)));
        if (grupaOS_[konto] <= 0 || turOS_[konto] <= 0) return neuspeh(s("grupa ") + konto);
        // The asset's invoice: its value on the asset's account.
        sema_.push_back({s("UR"), s("VREDNOST - TROSAK"), 0, konto, true, false, turOS_[konto]});
        // The same line goes into the stored scheme and into sema_, the list kept in memory. A
        // change to one needs the same change to the other.
        clsShemeKnjizenja::Stavka st;
        st.Kon_Id = kontoId_[konto];
        st.Ke_Id = keTrosak;
        st.Sh_Dugovna = true;
        st.Tur_Id = turOS_[konto];
        if (sh.DodajStavku(zhUr, st) <= 0) return neuspeh(s("stavka seme ") + konto);
    }
    // A write-off and a sale lower the quantity, an upgrade raises the purchase value: each
    // depreciates the asset up to its day first.
    const auto tip = [this](const char* naziv, bool smanjuje, bool nabavna) {
        // Flags are written as -1 for true and 0 for false. Depreciation is switched on for all
        // kinds made here.
        return id(QStringLiteral("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, "
                                 "Taos_Smanjuje_Kolicinu, Taos_Povecava_Kolicinu, "
                                 "Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
                                 "Taos_Trenutna_Vrednost, Taos_Amortizacija, Taos_Poreski) VALUES "
                                 "('%1', %2, 0, %3, 0, 0, -1, 0) RETURNING Taos_Id")
                      .arg(QLatin1String(naziv))
                      .arg(smanjuje ? -1 : 0)
                      .arg(nabavna ? -1 : 0));
    };
    rashod_ = tip("Rashod", true, false);
    // Carries the same flags as a write-off; the two differ by name and id.
    prodaja_ = tip("Prodaja", true, false);
    dogradnja_ = tip("Dogradnja", false, true);
    // Three to five assets bought last year, with cents, then February's calculation.
    const int broj = ceo(3, 5);
    // Equipment and buildings alternate, beginning with equipment. At least three assets are made,
    // which gives mesecSredstava() one to upgrade and others to write off or sell.
    for (int i = 0; i < broj; ++i) {
        OsnovnoSredstvo o;
        const QString konto = i % 2 == 0 ? s("0230") : s("0220");
        o.lngAmgrId = grupaOS_[konto];
        o.lngVaId = 1;
        o.lngStosId = 1;
        o.lngOjId = oj_;
        o.lngKonId = kontoId_[konto];
        o.lngRedBr = i + 1;
        o.strInventarniBroj = QStringLiteral("OS-%1").arg(i + 1);
        o.strNaziv = QStringLiteral("Sredstvo %1").arg(i + 1);
        // From one to four pieces; only an asset of more than one can have a piece written off
        // later.
        o.lngKolicina = ceo(1, 4);
        // Days stop at 28 so that the date exists in every month.
        o.dtDatumNabavke = QDate(2025, ceo(1, 12), ceo(1, 28)).startOfDay();
        // At purchase the invoice value, the purchase value and the current value are equal;
        // depreciation starts from there.
        o.dblNabavnaVrednost = o.dblFakturnaVrednost = iznos(100000, 5000000);
        o.dblTrenutnaVrednost = o.dblNabavnaVrednost;
        if (clsOS_BUS().Dodaj(o, false, false) <= 0) return neuspeh(s("osnovno sredstvo"));
    }
    // The method yields the id of the calculation, so anything above 0 is a success.
    return obracunAmortizacije(QDate(2026, 2, 28)) > 0;
}

// An invoice for an asset, with the cost type that leads to the given account. Returns its id and
// its value without VAT; an id of 0 means failure, with the message already stored.
std::pair<int, double> MesecFirme::racunSredstva(const QDateTime& dan, const QString& konto) {
    clsZurKnjiga k;
    if (!k.PostaviInicijalneVrednosti(false)) return {neuspeh(s("racun sredstva")), 0};
    k.lngPlId = dobavljaci_[ceo(0, 2)];
    k.lngTurId = turOS_.at(konto);
    // The 20 % rate again, in step with the 0.2 used for the tax.
    k.lngPorId = 4;
    k.blnPDV = true;
    k.strBrDok = QStringLiteral("OS-%1").arg(ceo(1, 9999));
    k.datDatum = k.datDatumKnjizenja = k.datDatumPDV = dan;
    const double osnovica = iznos(50000, 2000000);
    const double porez = ZaokruziNaParno(osnovica * 0.2, 2);
    k.dblVrednost = osnovica + porez;
    k.dblPorez = porez;
    const int zur = k.Dodaj();
    if (zur <= 0 || clsTroskovi().Dodaj(zur, k.lngTurId, 0, 0, 4, osnovica + porez, porez) <= 0 ||
        !k.SabiranjeTroskova(zur))
        return {neuspeh(s("racun sredstva")), 0};
    // Posted to the ledger only, because an asset does not enter the stock of goods.
    if (!proknjizi(s("UR"), zur, dan, false)) return {0, 0};
    return {zur, osnovica};
}

// Buys an asset: first its posted invoice, then the asset with the invoice's net amount as its
// value.
bool MesecFirme::nabavkaSredstva(const QDateTime& dan) {
    const QString konto = ceo(0, 1) ? s("0230") : s("0220");
    const auto [zur, osnovica] = racunSredstva(dan, konto);
    if (zur <= 0) return false;
    // One above the number of the firm's assets: after four opening ones the first purchase
    // becomes OS-5.
    const int n = id(s("SELECT COUNT(*) + 1 FROM Osnovna_Sredstva WHERE Kom_Id = 1"));
    OsnovnoSredstvo o;
    o.lngAmgrId = grupaOS_[konto];
    o.lngVaId = 1;
    o.lngStosId = 1;
    o.lngOjId = oj_;
    o.lngKonId = kontoId_[konto];
    // The supplier is read from the invoice, where it was drawn, so asset and invoice agree.
    o.lngPlId =
        Sql::skalar(db_, s("SELECT Pl_Id FROM Zu_Rac WHERE Zur_Id = :z"), {{s("z"), zur}}).toInt();
    o.lngRedBr = n;
    o.strInventarniBroj = QStringLiteral("OS-%1").arg(n);
    o.strNaziv = QStringLiteral("Sredstvo %1").arg(n);
    o.lngKolicina = ceo(1, 3);
    o.dtDatumNabavke = dan;
    o.strBrojRacuna = QString::number(zur);
    // The value without VAT, the same amount the ledger carries on the asset's account.
    o.dblNabavnaVrednost = o.dblFakturnaVrednost = o.dblTrenutnaVrednost = osnovica;
    return clsOS_BUS().Dodaj(o, false, false) > 0 ? true : neuspeh(s("nabavka sredstva"));
}

// Enters and posts one activity on an asset and returns its id, or 0 after a failure. An upgrade
// passes quantity 0 with a value and its invoice; a write-off and a sale pass a quantity.
int MesecFirme::aktivnostSredstva(const QDateTime& dan, int taosId, int osId, int kolicina,
                                  double vrednost, int zurId) {
    AktivnostOS a;
    a.lngTaosId = taosId;
    a.lngOsId = osId;
    a.lngOjId = oj_;
    a.lngZurId = zurId;
    a.lngRedBr = clsAktivnosti_OS::SledeciRedniBroj();
    a.dtDatum = dan;
    a.lngKolicina = kolicina;
    a.dblVrednost = vrednost;
    a.strInventarniBroj =
        Sql::skalar(db_, s("SELECT Os_Inventarni_Broj FROM Osnovna_Sredstva WHERE Os_Id = :o"),
                    {{s("o"), osId}})
            .toString();
    clsAktivnosti_OS akt;
    const int aos = akt.Dodaj(a);
    if (aos <= 0 || !akt.Proknjizi(aos)) return neuspeh(s("aktivnost sredstva"));
    // Recorded after the posting has succeeded, so dokumentiOS_ lists posted documents in their
    // order.
    dokumentiOS_.push_back({s("AOS"), aos});
    return aos;
}

// Makes and posts the depreciation calculation dated on the given day, and returns its id, or 0
// after a failure.
int MesecFirme::obracunAmortizacije(const QDate& mesec) {
    ZaglavljeObracunaOS z;
    z.lngVroId = 2;
    z.lngRbr = id(s("SELECT COALESCE(MAX(Zoos_Rbr), 0) + 1 FROM Zaglavlja_Obracuna_OS"));
    // Padded to three digits with zeros: the second calculation is numbered 002/26.
    z.strBrDok = QStringLiteral("%1/26").arg(z.lngRbr, 3, 10, QLatin1Char('0'));
    z.dtMesec = z.dtDatum = mesec.startOfDay();
    clsZOOS_BUS o;
    const int zoos = o.DodajObracun(z, 0);
    if (zoos <= 0 || !o.ProknjiziObracun(zoos)) return neuspeh(s("obracun amortizacije"));
    dokumentiOS_.push_back({s("ZOOS"), zoos});
    return zoos;
}

// The assets' part of the month. Purchases fall on days 2 to 16, the upgrade on 10 to 16, the
// write-off on 17 to 20 and the sale on 21 to 25, with the calculation on the 31st after them all.
bool MesecFirme::mesecSredstava() {
    if (!sredstvaOtvaranje()) return false;
    // Valued as of 31 March but taken before March's documents exist, so it shows what should
    // remain once those are taken back.
    sredstvaOtvaranja_ = sredstva(QDate(2026, 3, 31));
    // Documents up to here belong to the opening. rasknjiziSredstva() stops at this count.
    otvaranjeOS_ = dokumentiOS_.size();
    // Two assets bought, an opening one upgraded on its invoice.
    if (!nabavkaSredstva(danMeseca(ceo(2, 9))) || !nabavkaSredstva(danMeseca(ceo(10, 16))))
        return false;
    // Taken from the snapshot, so the assets bought this month are not among them.
    std::vector<int> otvorena;
    for (const auto& [os, st] : sredstvaOtvaranja_) otvorena.push_back(os);
    const int nadogradjeno = otvorena[ceo(0, int(otvorena.size()) - 1)];
    // Drawn once and used for both the invoice and the activity, so the two have the same date.
    const QDateTime danDogradnje = danMeseca(ceo(10, 16));
    // The invoice is booked on the account of the very asset being upgraded, and its net amount
    // becomes the value added.
    const auto [zur, osnovica] =
        racunSredstva(danDogradnje, sredstvaOtvaranja_[nadogradjeno].konto);
    if (zur <= 0 ||
        aktivnostSredstva(danDogradnje, dogradnja_, nadogradjeno, 0, osnovica, zur) <= 0)
        return false;
    // A piece of an asset of more than one written off, another asset sold whole.
    int visePredmeta = 0, celo = 0;
    // The first remaining asset with several pieces is chosen for the write-off and the first of
    // the others for the sale. With quantities 1, 4 and 2 the second is written off in part and
    // the first is sold.
    for (const int os : otvorena) {
        if (os == nadogradjeno) continue;
        if (visePredmeta == 0 && sredstvaOtvaranja_[os].kolicina > 1)
            visePredmeta = os;
        else if (celo == 0)
            celo = os;
    }
    // At most all pieces but one are written off, so the asset stays in the books. Without an
    // asset of several pieces the step is left out.
    if (visePredmeta > 0 &&
        aktivnostSredstva(danMeseca(ceo(17, 20)), rashod_, visePredmeta,
                          ceo(1, sredstvaOtvaranja_[visePredmeta].kolicina - 1)) <= 0)
        return false;
    if (celo > 0 && aktivnostSredstva(danMeseca(ceo(21, 25)), prodaja_, celo,
                                      sredstvaOtvaranja_[celo].kolicina) <= 0)
        return false;
    // The last activity unposted and posted again.
    if (dokumentiOS_.size() > otvaranjeOS_) {
        // The activity keeps its id and its place at the end of dokumentiOS_, so the list needs no
        // change.
        const int aos = dokumentiOS_.back().id;
        clsAktivnosti_OS akt;
        if (!akt.Rasknjizi(aos) || !akt.Proknjizi(aos)) return neuspeh(s("aktivnost ponovo"));
    }
    // March's calculation, posted, unposted and posted again.
    obracunMeseca_ = obracunAmortizacije(QDate(2026, 3, 31));
    clsZOOS_BUS o;
    // The calculation goes through a full round, and the && chain stops at the first part that
    // fails. obracunMeseca_ keeps its id.
    return obracunMeseca_ > 0 && o.RasknjiziObracun(obracunMeseca_) &&
                   o.ProknjiziObracun(obracunMeseca_)
               ? true
               : neuspeh(s("obracun meseca ponovo"));
}

// The firm's assets as they stand on the given day, keyed by asset: account, quantity, purchase
// value, written-off value and current value.
MesecFirme::StanjeOS MesecFirme::sredstva(const QDate& dan) const {
    StanjeOS st;
    for (RecordSet r = Sql::upit(
             db_, s("SELECT Os_Id FROM Osnovna_Sredstva WHERE Kom_Id = 1 ORDER BY Os_Id"));
         !r.Eof(); r.MoveNext()) {
        clsOS_BUS os;
        const int osId = r.value(0).toInt();
        // An asset for which Vidi returns no row for that day is left out of the snapshot.
        if (!os.Vidi(osId, dan.startOfDay(), 0) || os.rsJedno.Eof()) continue;
        const RecordSet& v = os.rsJedno;
        st[osId] = {v.value(s("Kon_Konto")).toString(), v.value(s("Kolicina")).toInt(),
                    v.value(s("Nabavna_Vrednost")).toDouble(),
                    v.value(s("Otpisana_Vrednost")).toDouble(),
                    v.value(s("Trenutna_Vrednost")).toDouble()};
    }
    return st;
}

// Takes back the month's asset documents from the newest on and leaves those of the opening.
bool MesecFirme::rasknjiziSredstva() {
    while (dokumentiOS_.size() > otvaranjeOS_) {
        const DokumentOS d = dokumentiOS_.back();
        if (d.kod == s("AOS")) {
            // As the register: the asset's last activity only.
            clsAktivnosti_OS akt;
            const int os =
                id(QStringLiteral("SELECT Os_Id FROM Aktivnosti_OS WHERE Aos_Id = %1").arg(d.id));
            // Going backwards meets this condition, since an asset's later activities have been
            // unposted before.
            if (!akt.MozeIzmena(d.id, os) || !akt.Rasknjizi(d.id))
                return neuspeh(s("aktivnost nije rasknjizena"));
        } else {
            clsZOOS_BUS o;
            // A calculation is unposted and then deleted as well, whereas an activity is only
            // unposted and its row remains.
            if (!o.RasknjiziObracun(d.id) || !o.Brisi(d.id))
                return neuspeh(s("obracun nije rasknjizen"));
        }
        // Dropped once the step has succeeded; after a failure the list still ends with the
        // document that caused it.
        dokumentiOS_.pop_back();
    }
    return true;
}

}  // namespace zorel::test
