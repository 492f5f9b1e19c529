// The invoice prints from the register: the layout selection and dispatch tables, the checks
// before a print (full locking, the unpaid-invoice question), print all, and the FIDRA, TIP 1
// and TIP 2 routines over invoices of the database, their line tables and texts.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/stampa/RutineIR.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QRadioButton>

namespace zorel {
namespace {

using stampaIR::Komanda;
using stampaIR::TabelaStampe;

// The layout name follows from three inputs together: the command, the invoice type in the
// session's spelling, and whether foreign currency is shown. An empty name means there is no
// layout for that combination.
TEST(StampaIR, IzborIzgleda) {
    struct Slucaj {
        Komanda k;
        const char* tip;
        bool devize;
        const char* izgled;
    };
    // The rows pair up to show what each input decides. TIP 5 gives a different layout under A and
    // B, and FISKAL under A and D. PELIKA under D switches on the currency flag, while under A it
    // has no layout at all. "fidra" in small letters is still found, so the type is compared
    // without regard to case.
    const Slucaj slucajevi[] = {
        {Komanda::A, "TIP 5", false, "rptIR_PDV_Marvok"},
        {Komanda::B, "TIP 5", false, "rpt_TIP_4_IR"},
        {Komanda::A, "FISKAL", false, "rpt_TIP_4_IR"},
        {Komanda::D, "FISKAL", false, "rptIR_PDV_Fiskal"},
        {Komanda::D, "PELIKA", true, "rptIRIno"},
        {Komanda::D, "PELIKA", false, "rptIR_PDV"},
        {Komanda::A, "PELIKA", false, ""},
        {Komanda::A, "fidra", false, "rpt_IR_Fidra"},
        {Komanda::C, "TIP 2", false, "rptIR_QZ_Ino"},
        {Komanda::A, "NEPOZNAT", false, ""},
        {Komanda::A, "DUV", false, ""},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(stampaIR::IzgledRacuna(c.k, s(c.tip), c.devize), s(c.izgled)) << c.tip;
}

// Two lookup tables turn the invoice type into the name of a print routine: one for the ordinary
// print, one for the single print. A type may be in the first and missing from the second, as TIP
// 1 and KLIV are, and the second may name another routine, as for ORBETA.
TEST(StampaIR, TabeleRutina) {
    struct Slucaj {
        const char* tip;
        const char* racun;  // "" none
        // Compared only when a routine is found, so the false in rows such as "" and PELIKA
        // carries no meaning.
        bool zastavica;
        const char* pojedinacno;
    };
    // Case is ignored but blanks are not: "tip 1" finds StampajIR_Tip1, while "TIP 1 " with a
    // trailing blank finds nothing. Whoever stores the type must therefore store it without
    // surrounding blanks.
    const Slucaj slucajevi[] = {
        {"TIP 1", "StampajIR_Tip1", true, ""},
        {"tip 1", "StampajIR_Tip1", true, ""},
        {"TIP 1 ", "", false, ""},
        {"", "", false, ""},
        {"ORBETA", "StampajIR_Tip1", false, "StampajIR_Tip3"},
        {"KLIV", "StampajIR_Tip1", false, ""},
        {"TIP 5", "StampajIR_Tip5", false, "StampajIR_Tip4"},
        {"TIP 4", "StampajIR_Tip4", false, ""},
        {"PLEVA", "StampajIR_Tip2", false, ""},
        {"FIDRA", "StampajIR_Fidra", false, "StampajIR_Fidra"},
        {"PELIKA", "", false, ""},
        {"BRODAN", "StampajIR_Brodan", false, "StampajIR_BrodanPojedinacno"},
    };
    for (const Slucaj& c : slucajevi) {
        const auto r = stampaIR::RutinaRacuna(s(c.tip));
        // A type without a row counts as an empty name here, and Qt compares a null QString equal
        // to an empty one, so the "" rows match.
        EXPECT_EQ(r ? r->rutina : QString(), s(c.racun)) << c.tip;
        if (r) {
            EXPECT_EQ(r->zastavicaKomande, c.zastavica) << c.tip;
        }
        const auto p = stampaIR::RutinaPojedinacno(s(c.tip));
        EXPECT_EQ(p ? p->rutina : QString(), s(c.pojedinacno)) << c.tip;
    }
    // Every routine of both tables is registered.
    for (const char* tip :
         {"FIDRA", "TIP 1", "TIP 2", "TIP 3", "TIP 4", "TIP 5", "FARM", "TORNAL", "ZEMBA", "QZ",
          "SELVAR", "KAMBOR", "MORIK", "BRODAN", "SALTENA", "KRESIN", "SEVRA", "KOLMAR", "TISEN"}) {
        const auto r = stampaIR::RutinaRacuna(s(tip));
        ASSERT_TRUE(r) << tip;
        // The tables hold routine names as text, so the compiler can't tell whether a name leads
        // to a function. A name changed in a table but not in the registration shows up only here,
        // as a null pointer.
        EXPECT_NE(stampaIR::nadjiRutinu(r->rutina), nullptr) << tip;
        if (const auto p = stampaIR::RutinaPojedinacno(s(tip))) {
            EXPECT_NE(stampaIR::nadjiRutinu(p->rutina), nullptr) << tip;
        }
    }
}

// The number of packs is the quantity divided by the pack size, without the rest: 25 pieces by 12
// is 2.08 and prints "2", 24 by 12 prints "2" and 36 by 12 prints "3". Sizes 1 and 0 give an empty
// text, so no division by 0 reaches the page.
TEST(StampaIR, Pakovanja) {
    EXPECT_EQ(stampaIR::PakTip1(25, 12), s("2"));
    EXPECT_EQ(stampaIR::PakTip1(24, 12), s("2"));
    EXPECT_EQ(stampaIR::PakTip1(36, 12), s("3"));
    EXPECT_EQ(stampaIR::PakTip1(25, 1), QString());
    EXPECT_EQ(stampaIR::PakTip1(25, 0), QString());
}

// Straight to the printer: an installed hand-over takes the report as a direct print.
TEST(StampaIR, PredajStampacu) {
    std::vector<bool> pregledi;
    // The hand-over is kept outside the test, in okvirStampe, and this lambda holds a reference to
    // the local pregledi. It notes only the preview flag and ignores the report, which is why a
    // null report is enough below.
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel>, bool pregled) { pregledi.push_back(pregled); });
    EXPECT_TRUE(okvirStampe::PredajStampacu(nullptr));
    // Taken out again before the test ends, because a later print would otherwise call a lambda
    // whose pregledi no longer exists.
    okvirStampe::postaviPredaju({});
    EXPECT_EQ(pregledi, std::vector<bool>{false});
}

// The invoicing limit counts the buyer's unpaid invoices of the active firm only; a natural
// person is never asked about; "Ne" prints nothing, "Da" prints.
TEST_F(StampaIRDb, NeplaceniRacuni) {
    const int rob = artikal("A1", "Vijak");
    pozicija(rob, 100, 80, 100, magacin);
    const int prvi = racun(kupac);
    stavka(prvi, rob, 1, 100);
    vrednost(prvi, 120);
    const int drugi = racun(kupac);
    vrednost(drugi, 120);
    // Paid in full: not counted.
    const int placen = racun(kupac);
    vrednost(placen, 120);
    // The payment equals the invoice's 120, which leaves nothing owed. Of the buyer's invoices
    // only prvi and drugi stay open.
    Sql::izvrsi(db(), s("INSERT INTO Uplate (Zir_Id, Upl_Potrazuje) VALUES (:z, 120)"),
                {{s("z"), placen}});
    // The same buyer also owes 500 in firm 2. If the firm were not part of the condition, the
    // count below would be 3 instead of 2.
    test::dodajFirmu(db(), 2);
    Sql::izvrsi(db(),
                s("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Vrednost) VALUES "
                  "(2, :p, 1, 500)"),
                {{s("p"), kupac}});
    int pl = kupac;
    clsZirKnjiga knjiga;
    // The result 0 is a status and not the number of invoices. The invoices themselves come back
    // in rsLista, which is read only once the status is known to be good.
    ASSERT_EQ(knjiga.DajNeplaceneRacune(pl), 0);
    EXPECT_EQ(knjiga.rsLista.RecordCount(), 2);

    // The limit itself is still allowed: with 2 unpaid invoices and a limit of 2 nothing is asked.
    // The question comes from the third one on.
    sesija().lngFakturnoOgranicenje = 2;
    auto f = otvori(prvi);
    // StampajRacun takes no id and prints the row the register stands on, so the position is
    // settled first.
    ASSERT_EQ(f->tekuciId(), prvi);
    f->StampajRacun(true);
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_TRUE(predato[0].pregled);

    vrednost(racun(kupac), 50);  // a third unpaid invoice
    // One answer is queued for two prints. The first takes "Ne", and the second finds the queue
    // empty, which stands for a dialog closed without a button.
    poruke.odgovori = {modOpsti::IzlazNe};
    f->StampajRacun(true);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Fakturisanje"));
    // The texts are written in the 7-bit Yugoslav character set, where signs of the ASCII table
    // stand for letters: ~ is č, } is ć, ` is ž, { is š, and the capitals are ^ for Č, @ for Ž and
    // [ for Š. The message arrives in this form, so the expected text must use it as well.
    EXPECT_EQ(poruke.poruke[0].tekst,
              s("Kupac ima nepla}enih ra~una: 3. Jeste li sigurni da `elite od{tampati ra~un?"));
    // Still the one print from before: "Ne" handed nothing over.
    EXPECT_EQ(predato.size(), 1u);
    f->StampajRacun(true);  // closed without a button: prints
    EXPECT_EQ(predato.size(), 2u);

    // A natural person's invoice is never checked.
    const int fl = racun(0, fizicko);
    stavka(fl, rob, 1, 100);
    // The limit of 2 is still in force and the legal person still has three unpaid invoices. The
    // missing question therefore comes from this invoice's own buyer and not from a changed count.
    auto g = otvori(fl);
    poruke.poruke.clear();
    g->StampajRacun(true);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(predato.size(), 3u);
}

// Full locking leaves an unposted invoice unprinted, silently; an unknown layout value and one
// without a routine print nothing; single print of TIP 1 prints nothing.
TEST_F(StampaIRDb, ProvereIRaspored) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    auto f = otvori(z);
    // The lock is tried first with a layout that could otherwise print, and it is lifted again
    // before the layout values are tried. That way each empty result has one cause.
    sesija().blnPotpunoZakljucavanje = true;
    f->StampajRacun(true);
    EXPECT_TRUE(predato.empty());
    sesija().blnPotpunoZakljucavanje = false;
    // Three different reasons to print nothing: a value in neither table, a value that has a
    // layout but no routine, and a known value spoilt by a trailing blank. None of them gives a
    // message, unlike a value that is empty or all blanks.
    for (const char* tip : {"NEPOZNAT", "PELIKA", "tip 1 "}) {
        sesija().strTipIR = s(tip);
        f->StampajRacun(true);
    }
    sesija().strTipIR = s("TIP 1");
    // TIP 1 has a row for the ordinary print but none for the single print, so this command finds
    // no routine and ends quietly.
    f->StampajPojedinacno();
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().strTipIR = s("fidra");
    // Triggered through the menu action instead of the method, so the link between the action and
    // the command is covered too. FIDRA is used because it has a single-print routine.
    f->findChild<QAction*>(s("mnuJedan"))->trigger();
    EXPECT_EQ(predato.size(), 1u);
    sesija().strTipIR = s("TIP 1");
    // The toolbar action prints the current invoice with the preview on, which the flag below
    // confirms.
    f->findChild<QAction*>(s("tlbPDV"))->trigger();
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_TRUE(predato[1].pregled);
}

// Print all asks for each invoice from the current row on; TIP 1 then goes straight to the
// printer; "Odustajem" stops on that invoice.
TEST_F(StampaIRDb, StampaSvih) {
    const int rob = artikal("A1", "Vijak");
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(racun(kupac));
        // The quantities 1, 2 and 3 mark the invoices, so the printed quantity tells which of them
        // was handed over.
        stavka(ids.back(), rob, 1 + i, 100);
    }
    auto f = otvori();
    ASSERT_EQ(f->brojRedova(), 3);
    f->PostaviRed(0);
    // "Da", "Ne", "Da" over rows 0, 1 and 2 gives two prints, those with quantities 1,00 and 3,00.
    // "Ne" skips only its own invoice and the run goes on.
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe, modOpsti::IzlazDa};
    f->StampaSvihRacuna();
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(s("@elite li od{tampati ra~un br. ")));
    EXPECT_EQ(poruke.poruke[0].tip, 5);
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_FALSE(predato[0].pregled);
    EXPECT_EQ(predato[0]["fldKolicina"], s("1,00"));
    EXPECT_EQ(predato[1]["fldKolicina"], s("3,00"));
    // The run moves the register's current row as it goes and leaves it on the last invoice asked
    // about. It does not return to the starting row.
    EXPECT_EQ(f->tekuciRed(), 2);

    poruke.poruke.clear();
    // "Ne" on row 0 moves on, "Odustajem" on row 1 ends the run. So there are two questions
    // instead of three, the current row stays at 1, and the two earlier prints remain the only
    // ones.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazOdustajem};
    f->PostaviRed(0);
    f->StampaSvihRacuna();
    EXPECT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(f->tekuciRed(), 1);
    EXPECT_EQ(predato.size(), 2u);
}

// The nine sorts of the item grid order the printout; any other keeps the line order; lines
// are numbered from 1.
TEST_F(StampaIRDb, RedosledTip1) {
    // Code order is A3, B2, C1, that is Cev, Brava, Alat, and name order is exactly the reverse.
    // The lines are entered in a third order, Brava, Alat, Cev, so a sort that is ignored shows up
    // as the line order.
    const int b = artikal("B2", "Brava"), a = artikal("C1", "Alat"), c = artikal("A3", "Cev");
    const int z = racun(kupac);
    stavka(z, b, 1, 100);
    stavka(z, a, 2, 100);
    stavka(z, c, 3, 100);
    // The sort text is compared as a whole and without regard to case. "Sir_Kolicina DESC" would
    // give Cev, Alat, Brava by the quantities 3, 2, 1 if it were obeyed, and "Rob_Naziv,
    // Rob_Sifra" would give Alat, Brava, Cev. Both fall back to the line order.
    const std::pair<const char*, const char*> slucajevi[] = {
        {"", "Brava,Alat,Cev"},
        {"Sir_Red_Br", "Brava,Alat,Cev"},
        {"SIR_RED_BR ASC", "Brava,Alat,Cev"},
        {"Sir_Red_Br DESC", "Cev,Alat,Brava"},
        {"ROB_SIFRA", "Cev,Brava,Alat"},
        {"rob_sifra asc", "Cev,Brava,Alat"},
        {"Rob_Sifra DESC", "Alat,Brava,Cev"},
        {"Rob_Naziv", "Alat,Brava,Cev"},
        {"ROB_NAZIV ASC", "Alat,Brava,Cev"},
        {"Rob_Naziv DESC", "Cev,Brava,Alat"},
        {"Sir_Kolicina DESC", "Brava,Alat,Cev"},
        {"Rob_Naziv, Rob_Sifra", "Brava,Alat,Cev"},
    };
    for (const auto& [sort, red] : slucajevi) {
        stampaIR::LinijeRacuna l = stampaIR::LinijeTip1(z, s(sort));
        // A reference into the table that l holds, so l must live as long as t is used.
        RecordSet& t = l.tabela.skup();
        QStringList nazivi;
        int rb = 0;
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            nazivi << t.value(s("Opis")).toString();
            // The number is given after sorting and is not the stored line number: under
            // "Rob_Naziv" Alat prints as 1 although it was entered second.
            EXPECT_EQ(t.value(s("Red_Br")).toInt(), ++rb) << sort;
        }
        EXPECT_EQ(nazivi.join(u','), s(red)) << sort;
    }
}

// Descriptions by the settings, sets, gift lines at zero and the advance block.
TEST_F(StampaIRDb, LinijeTip1) {
    const int rob = artikal("A1", "Vijak");
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Bar_Kod = '123', Rob_Stara_Sifra = 'S9', "
                  "Rob_Broj_Kesa_U_Setu = 12 WHERE Rob_Id = :r"),
                {{s("r"), rob}});
    const int z = racun(kupac);
    stavka(z, rob, 25, 100);
    const int poklon = stavka(z, rob, 1, 50);
    // The yes/no columns of this database hold -1 for yes and 0 for no, so a flag has to be
    // written as -1 here.
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Poklon = -1 WHERE Sir_Id = :s"), {{s("s"), poklon}});
    // An advance needs two rows: the advance invoice in Zia_Rac and, in Zir_Avansi, the link that
    // says how much of it is used on this invoice. Without the link the print would not know of
    // it.
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
           "Zia_Vrednost) VALUES (1, " +
           QString::number(kupac) + ", 4, 1, '0001/26', 1200) RETURNING Zia_Id");
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                  ":z, 4, 1200)"),
                {{s("a"), zia}, {s("z"), z}});
    Sesija& se = sesija();
    // Each flag adds one part to the description: the code and the bar code before the name, the
    // old code in brackets after it. With all three on, the line reads "A1 123:Vijak (S9)".
    se.blnIRSifra = se.blnIRBarKod = se.blnIRStaraSifra = true;
    stampaIR::LinijeRacuna l = stampaIR::LinijeTip1(z, QString());
    EXPECT_TRUE(l.blnImaBarKod);
    EXPECT_TRUE(l.blnImaPakovanja);
    // The total of the advances is kept positive here, while the advance's row in the table
    // carries the same amount as -1200.
    EXPECT_DOUBLE_EQ(l.avansi, 1200);
    RecordSet& t = l.tabela.skup();
    // Two invoice lines and one advance make three rows; the advances follow the lines.
    ASSERT_EQ(t.RecordCount(), 3);
    t.MoveFirst();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("A1 123:Vijak (S9)"));
    // 25 pieces in sets of 12 make 2 whole sets.
    EXPECT_EQ(t.value(s("Pak")).toString(), s("2"));
    t.MoveNext();
    // A gift keeps its quantity but prints at price and value 0. What it would have cost is
    // gathered apart in l.pokloni.
    EXPECT_EQ(t.value(s("Vrednost")).toDouble(), 0);
    EXPECT_EQ(t.value(s("Cena")).toDouble(), 0);
    EXPECT_EQ(t.value(s("Kolicina")).toDouble(), 1);
    // The heading for the advances has no row of its own. It is attached to the description of the
    // last invoice line, which here happens to be the gift.
    EXPECT_TRUE(t.value(s("Opis")).toString().endsWith(s("\r\n\r\nAvansno pla}eno:\r\n")));
    t.MoveNext();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Avansni ra~un br. 0001/26"));
    EXPECT_DOUBLE_EQ(t.value(s("Vrednost")).toDouble(), -1200);
    // The tax is taken out of the gross amount at 20%: 1200 * 20 / 120 = 200, which leaves a basis
    // of 1000. All three are negative, so the column sums fall by the advance.
    EXPECT_DOUBLE_EQ(t.value(s("Porez")).toDouble(), -200);
    EXPECT_DOUBLE_EQ(t.value(s("Osnovica")).toDouble(), -1000);
    // An advance is not an item, so it has no line number; the field is null and not 0.
    EXPECT_TRUE(t.value(s("Red_Br")).isNull());
    EXPECT_GT(l.pokloni, 0);
}

// The numbers that belong to the line, after a line break; an article whose numbers belong to
// other lines gets none.
TEST_F(StampaIRDb, SerijskiBrojeviTip1) {
    const int rob = artikal("A1", "Vijak"), drugi = artikal("A2", "Matica");
    const int z = racun(kupac);
    const int sir = stavka(z, rob, 2, 100);
    stavka(z, drugi, 1, 100);
    const auto broj = [&](int r, const char* b, int ident) { serijskiBroj(r, b, ident); };
    broj(rob, "A", sir);
    broj(rob, "B", sir);
    // The same article on a foreign line id. C must stay out although the article matches, so the
    // numbers are chosen by article and line together.
    broj(rob, "C", sir + 1000);
    // The second article has a number, but only on a line that is not in this invoice. Its
    // description must stay bare, without an empty "Ser.br." heading.
    broj(drugi, "D", sir + 1000);
    stampaIR::LinijeRacuna l = stampaIR::LinijeTip1(z, QString());
    RecordSet& t = l.tabela.skup();
    t.MoveFirst();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Vijak\r\nSer.br. A, B"));
    t.MoveNext();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Matica"));
}

// TIP 2 builds its descriptions differently from TIP 1: the code is followed by a semicolon and
// the bar code stands in brackets after the name. Where the code is missing, its separator goes
// too, so the line starts with the name.
TEST_F(StampaIRDb, LinijeTip2) {
    const int a = artikal("A1", "Vijak"), b = artikal("", "Vijak");
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Bar_Kod = '123', Rob_Broj_Kesa_U_Setu = 12 "
                  "WHERE Rob_Id = :r"),
                {{s("r"), a}});
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Bar_Kod = '123', Rob_Sifra = NULL, "
                  "Rob_Broj_Kesa_U_Setu = NULL WHERE Rob_Id = :r"),
                {{s("r"), b}});
    const int z = racun(kupac);
    stavka(z, a, 2, 100);
    stavka(z, b, 2, 100);
    sesija().blnIRSifra = sesija().blnIRBarKod = true;
    stampaIR::LinijeRacuna l = stampaIR::LinijeTip2(z);
    RecordSet& t = l.tabela.skup();
    ASSERT_EQ(t.RecordCount(), 2);
    t.MoveFirst();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("A1; Vijak(123)"));
    // The pack text is "1/" and the set size; the quantity of 2 plays no part. Without a set size
    // only "1/" remains.
    EXPECT_EQ(t.value(s("Pak")).toString(), s("1/12"));
    EXPECT_EQ(t.value(s("Red_Br")).toInt(), 1);
    t.MoveNext();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Vijak(123)"));
    EXPECT_EQ(t.value(s("Pak")).toString(), s("1/"));
    // Line a alone has a set size, and that is enough for the flag to be set for the whole
    // invoice.
    EXPECT_TRUE(l.blnImaPakovanja);
    EXPECT_EQ(l.brojAvansa, 0);
}

// One due-date rule: the amount within the term, less the advances; a first rule of days: the
// conditions with the payment period, which a missing due date leaves out.
TEST_F(StampaIRDb, KasaSkontoTip1) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    vrednost(z, 10000);
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
           "Zia_Vrednost) VALUES (1, " +
           QString::number(kupac) + ", 4, 1, '0001/26', 2000) RETURNING Zia_Id");
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                  ":z, 4, 2000)"),
                {{s("a"), zia}, {s("z"), z}});
    // Adds one discount rule to the invoice. zaValutu chooses between a rule tied to the due date
    // and one that counts days, and for the first kind the day limit is simply 0.
    const auto kasa = [&](bool zaValutu, int rok, double pct) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, "
                      "Ksk_Rok_Do, Ksk_Procenat) VALUES (1, :z, :v, :r, :p)"),
                    {{s("z"), z}, {s("v"), zaValutu ? -1 : 0}, {s("r"), rok}, {s("p"), pct}});
    };
    kasa(true, 0, 2);
    ASSERT_TRUE(stampaIR::StampajIR_Tip1(poziv(z)));
    ASSERT_EQ(predato.size(), 1u);
    // The advances are deducted first and the discount is taken from what is left: (10000 - 2000)
    // * 0.98 = 7840. Taking 2% from the full 10000 would give 7800. The 10000 is the stored
    // invoice total, as the one line is worth far less.
    EXPECT_EQ(predato[0]["txtUValuti"], s("7.840,00"));
    EXPECT_TRUE(predato[0]["txtKassa"].startsWith(
        modFont::ZaPrikaz(s("Za ta~nost pla}anja odobravamo dodatni rabat u iznosu od 2% "))));
    EXPECT_EQ(predato[0]["lblfldAvansniPDV18"], s("PDV  iz avansa od 20%:"));

    // The rule for the due date has to go first, because the text depends on what kind of rule
    // comes first.
    Sql::izvrsi(db(), s("DELETE FROM Kassas_Konto"));
    kasa(false, 10, 3);
    kasa(false, 20, 1.5);
    ASSERT_TRUE(stampaIR::StampajIR_Tip1(poziv(z)));
    const QString uslovi = predato.back()["txtKassa"];
    EXPECT_TRUE(uslovi.contains(s("do 10 dana 3% cassa skonto"))) << uslovi.toStdString();
    // The percentage is printed without decimals, so the rule of 1.5 appears as 2%.
    EXPECT_TRUE(uslovi.contains(s("do 20 dana 2% cassa skonto"))) << uslovi.toStdString();
    // The period comes from the invoice's dates: 10.06.2026 to 10.07.2026 is 30 days.
    EXPECT_TRUE(uslovi.contains(s("do 30 dana bez boniteta"))) << uslovi.toStdString();
    // Predato gives "-" for a field that is not on the printed page and an empty text for one that
    // is printed without content. The tests rely on this difference, as with txtValuta below.
    EXPECT_EQ(predato.back()["txtUValuti"], s("-"));

    // Without a due date no payment period can be worked out, so the last condition is dropped
    // while the two discounts stay.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Valuta = NULL WHERE Zir_Id = :z"), {{s("z"), z}});
    ASSERT_TRUE(stampaIR::StampajIR_Tip1(poziv(z)));
    EXPECT_FALSE(predato.back()["txtKassa"].contains(s("bez boniteta")));
    EXPECT_EQ(predato.back()["txtValuta"], QString());
}

// ORBETA drops the number's first character except in the plain invoice title; the
// invoice-kind question decides the title.
TEST_F(StampaIRDb, NaslovTip1) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Br_Dok = '012/11' WHERE Zir_Id = :z"),
                {{s("z"), z}});
    sesija().strTipIR = s("orbeta");
    // The number "012/11" loses its leading 0 in the title with the delivery note and keeps it in
    // the plain one. Option 2 gives the combined title, 1 and 0 both give the plain one.
    const std::pair<int, const char*> slucajevi[] = {
        {2, "RA^UN-OTPREMNICA br. 12/11"}, {1, "RA^UN br. 012/11"}, {0, "RA^UN br. 012/11"}};
    for (const auto& [izbor, naslov] : slucajevi) {
        opcija = izbor;
        ASSERT_TRUE(stampaIR::StampajIR_Tip1(poziv(z)));
        EXPECT_EQ(predato.back()["lblRacun"], modFont::ZaPrikaz(s(naslov))) << izbor;
        // The signature box of the receiver follows the title: it is printed only when the invoice
        // also serves as a delivery note.
        EXPECT_EQ(predato.back()["txtRobuPrimio"] != s("-"), izbor == 2) << izbor;
    }
    EXPECT_EQ(predato.back()["txtBrDok"], s("-"));  // hidden on the layout
    stampaIR::Poziv p = poziv(z);
    // An invoice that already has a delivery note is never titled as one itself. Option 2 is set,
    // yet the plain title comes out.
    p.otp = 1;
    opcija = 2;
    ASSERT_TRUE(stampaIR::StampajIR_Tip1(p));
    EXPECT_EQ(predato.back()["lblRacun"], modFont::ZaPrikaz(s("RA^UN br. 012/11")));
}

// Prints from the foreign register take the invoice's home-currency amounts, "Devize" shown or
// not.
TEST_F(StampaIRDb, DevizniRegistarStampaDinare) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac, 0, 117.5, true);
    // 1175 divided by 117.5 is 10, so a price converted to the foreign currency would print as
    // 10,00 and could not be taken for the expected 1.175,00.
    stavka(z, rob, 2, 1175);
    // Set before the window is opened, so that the register comes up on the foreign invoices.
    IrLista::zapamcena().blnInostrani = true;
    auto f = otvori(z);
    f->findChild<QRadioButton*>(s("optDevize"))->click();
    // Makes sure the foreign currency is really shown; otherwise the loop would prove nothing
    // about the prints.
    ASSERT_TRUE(f->devize());
    for (const char* tip : {"TIP 1", "KOLMAR", "BRODAN", "QZ", "TISEN", "TORNAL", "SALTENA"}) {
        sesija().strTipIR = s(tip);
        predato.clear();
        f->StampajRacun(true);
        ASSERT_EQ(predato.size(), 1u) << tip;
        EXPECT_EQ(predato[0]["fldCena"], s("1.175,00")) << tip;
        if (s(tip) == s("TIP 1")) {
            // 2 * 1175 = 2350, and with 20% tax 2820.
            EXPECT_EQ(predato[0]["fldZaUplatu"], s("2.820,00"));
        }
    }
}

// TIP 2 stores an unposted invoice's totals from its lines before it prints; the stamp
// question decides the validity sentence.
TEST_F(StampaIRDb, Tip2) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 2, 100);
    // A stored total that can't be right for the lines. Whether the routine recalculates is then
    // visible at once: 2 * 100 with 20% tax is 240 and not 1.
    vrednost(z, 1);
    sesija().strTipIR = s("TIP 2");
    int osvezen = 0;
    stampaIR::Poziv p = poziv(z);
    // The routine calls back with the invoice's id after it has changed the stored total, so that
    // the register can reload that row. The id doubles as the sign that the total was written.
    p.osveziTekuciRed = [&](int id) { osvezen = id; };
    poruke.odgovori = {modOpsti::IzlazNe};
    ASSERT_TRUE(stampaIR::StampajIR_Tip2(p));
    EXPECT_EQ(osvezen, z);
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}})
            .toDouble(),
        240, 0.005);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(predato[0]["txtRacunJePunovazan"], s("-"));
    EXPECT_EQ(predato[0]["lblRacun"], modFont::ZaPrikaz(s("RA^UN-OTPREMNICA br. ")) +
                                          Sql::skalar(db(),
                                                      s("SELECT Zir_Br_Dok FROM Zi_Rac "
                                                        "WHERE Zir_Id = :z"),
                                                      {{s("z"), z}})
                                              .toString());
    EXPECT_EQ(predato[0]["txtZaUplatu"], s("240,00"));
    // The article has no set size, so the pack column is left out of the page.
    EXPECT_EQ(predato[0]["fldPak"], s("-"));
    poruke.odgovori = {modOpsti::IzlazDa};
    ASSERT_TRUE(stampaIR::StampajIR_Tip2(p));
    EXPECT_NE(predato.back()["txtRacunJePunovazan"], s("-"));
    EXPECT_EQ(predato.back()["txtKassa"], s("-"));

    // One rule of any kind: the text and the amount within the term less the advances; two
    // rules: the designer's empty text, which hides its section.
    vrednost(z, 5000);
    // Posting is what protects the 5000. On an unposted invoice the print would first replace it
    // with the 240 worked out from the lines, and the amounts below would not hold.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = :z"), {{s("z"), z}});
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
           "Zia_Vrednost) VALUES (1, " +
           QString::number(kupac) + ", 4, 1, '0001/26', 1000) RETURNING Zia_Id");
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                  ":z, 4, 1000)"),
                {{s("a"), zia}, {s("z"), z}});
    // Every rule made here counts days and gives 2%; only the number of days differs.
    const auto kasa = [&](int rok) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, "
                      "Ksk_Rok_Do, Ksk_Procenat) VALUES (1, :z, 0, :r, 2)"),
                    {{s("z"), z}, {s("r"), rok}});
    };
    kasa(10);
    // Cleared first, so that a 0 after the print can only mean that the callback was not used.
    osvezen = 0;
    ASSERT_TRUE(stampaIR::StampajIR_Tip2(p));
    EXPECT_EQ(osvezen, 0);  // posted: the stored totals stand
    // (5000 - 1000) * 0.98 = 3920: the advance comes off before the discount, as on TIP 1. Unlike
    // TIP 1, a single rule by days also fills this field.
    EXPECT_EQ(predato.back()["txtUValuti"], s("3.920,00"));
    EXPECT_TRUE(predato.back()["txtKassa"].endsWith(
        modFont::ZaPrikaz(s("(isklju~ivo uz navo|enje ta~nog poziva na broj prilikom uplate)."))));
    EXPECT_TRUE(predato.back()["Opis"] == s("-"));
    // The invoice line and the advance each print one description.
    EXPECT_EQ(predato.back().sve("fldOpis").size(), 2u);
    kasa(20);
    ASSERT_TRUE(stampaIR::StampajIR_Tip2(p));
    EXPECT_EQ(predato.back()["txtKassa"], s("-"));
    EXPECT_EQ(predato.back()["txtUValuti"], s("-"));
}

// A data read that fails at any point of a print ends it with a message and hands nothing
// over; the register's commands go on.
TEST_F(StampaIRDb, NeuspelaCitanja) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 2, 100);
    using Rutina = bool (*)(const stampaIR::Poziv&);
    // Each routine goes through the same two steps. A run without failures counts the places where
    // data is read, then the print is repeated once for each place with the read at that place
    // failing. A read added to a routine is therefore covered without a change here.
    for (const Rutina rutina :
         {Rutina(&stampaIR::StampajIR_Tip1), Rutina(&stampaIR::StampajIR_Tip2),
          Rutina(&stampaIR::StampajIR_Fidra), Rutina(&stampaIR::StampajIR_Tip3),
          Rutina(&stampaIR::StampajIR_Tip4), Rutina(&stampaIR::StampajIR_Tip5),
          Rutina(&stampaIR::StampajIR_Farm), Rutina(&stampaIR::StampajIR_Tornal),
          Rutina(&stampaIR::StampajIR_Zemba), Rutina(&stampaIR::StampajIR_QZ),
          Rutina(&stampaIR::StampajIR_Morik), Rutina(&stampaIR::StampajIR_Brodan),
          Rutina(&stampaIR::StampajIR_BrodanPojedinacno), Rutina(&stampaIR::StampajIR_Saltena),
          Rutina(&stampaIR::StampajIR_Kresin), Rutina(&stampaIR::StampajIR_Kolmar),
          Rutina(&stampaIR::StampajIR_Tisen)}) {
        TestKuka::resetuj();
        // No answers are queued, so every question in these prints counts as a closed dialog and
        // all runs take the same path.
        poruke.odgovori.clear();
        ASSERT_TRUE(rutina(poziv(z)));
        const int tacaka = TestKuka::brojTacaka();
        // A count of 0 would leave the inner loop without a single run, and the test would pass
        // without having tried anything.
        ASSERT_GT(tacaka, 0);
        for (int n = 1; n <= tacaka; ++n) {
            predato.clear();
            poruke.poruke.clear();
            TestKuka::postavi(n);
            const bool ok = rutina(poziv(z));
            // Switched off before the checks, so that the failure can't reach beyond the one print
            // it was meant for.
            TestKuka::postavi(0);
            // A routine may get over a failed read, but then the report must still be handed over
            // exactly once. If it gives up, the user must see a message and no report may leave.
            // Ending without either would be a lost print that nobody notices.
            if (ok) {
                EXPECT_EQ(predato.size(), 1u) << n;
            } else {
                EXPECT_TRUE(predato.empty()) << n;
                EXPECT_FALSE(poruke.poruke.empty()) << n;
            }
        }
    }
    // The hook is shared by all tests, so it is left in its starting state.
    TestKuka::resetuj();
}

// An invoice naming the buyer's and the firm's business units prints on every layout, the
// buyer's unit on the page; a firm without the unit's place keeps its own.
TEST_F(StampaIRDb, PoslovneJedinice) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 2, 100.25);
    jedinice(z);
    // Looks through the text of every page instead of one named field, so the same check serves
    // all the layouts. The loop ends when stranica returns null for a page past the last.
    const auto imaTekst = [](const Predato& p, const QString& deo) {
        for (int i = 0; auto st = p.model->stranica(i); ++i)
            for (const report::Stavka& x : st->stavke)
                if (p.model->tekst(x).contains(deo)) return true;
        return false;
    };
    using Rutina = bool (*)(const stampaIR::Poziv&);
    const std::pair<const char*, Rutina> rutine[] = {
        {"TIP 1", &stampaIR::StampajIR_Tip1},     {"TIP 2", &stampaIR::StampajIR_Tip2},
        {"TIP 3", &stampaIR::StampajIR_Tip3},     {"TIP 4", &stampaIR::StampajIR_Tip4},
        {"TIP 5", &stampaIR::StampajIR_Tip5},     {"FARM", &stampaIR::StampajIR_Farm},
        {"TORNAL", &stampaIR::StampajIR_Tornal},  {"ZEMBA", &stampaIR::StampajIR_Zemba},
        {"QZ", &stampaIR::StampajIR_QZ},          {"BRODAN", &stampaIR::StampajIR_Brodan},
        {"SALTENA", &stampaIR::StampajIR_Saltena}};
    for (const auto& [tip, rutina] : rutine) {
        SCOPED_TRACE(tip);
        // The routines are called directly, but they still read the layout value from the session,
        // so it must match the routine.
        sesija().strTipIR = s(tip);
        predato.clear();
        poruke.poruke.clear();
        ASSERT_TRUE(rutina(poziv(z)));
        ASSERT_EQ(predato.size(), 1u);
        // Questions and notices may appear here; only the message that the invoice was not printed
        // counts as a failure.
        for (const auto& m : poruke.poruke) EXPECT_FALSE(m.tekst.contains(s("nije od{tampan")));
        EXPECT_TRUE(imaTekst(predato[0], s("Lager 5")));
    }
}

// Without a layout value the three print commands say so and print nothing.
TEST_F(StampaIRDb, BezTipaRacuna) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    auto f = otvori(z);
    // A value of blanks counts as missing, the same as an empty one. Both give the message,
    // whereas an unknown value stays silent.
    for (const char* tip : {"", "  "}) {
        sesija().strTipIR = s(tip);
        poruke.poruke.clear();
        f->StampajRacun(true);
        f->StampajPojedinacno();
        f->StampajDevizniRacun();
        EXPECT_TRUE(predato.empty());
        // One message for each of the three commands.
        ASSERT_EQ(poruke.poruke.size(), 3u);
        for (const auto& m : poruke.poruke)
            EXPECT_TRUE(m.tekst.startsWith(s("Tip ra~una nije zadat"))) << m.tekst.toStdString();
    }
    // Print all says it once and asks nothing.
    poruke.poruke.clear();
    f->StampaSvihRacuna();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(predato.empty());
}

// "Da" to the preview question shows the viewer; "Ne" or a closed dialog prints directly.
TEST_F(StampaIRDb, PitanjeZaPregled) {
    TabelaStampe t;
    // An empty table is enough, since only the hand-over and its flag matter here.
    const auto model = report::Izvestaj().slozi(t.skup());
    // Two answers for three calls: the third stands for the closed dialog.
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
    for (int i = 0; i < 3; ++i) stampaIR::PredajPoPitanju(model);
    ASSERT_EQ(predato.size(), 3u);
    EXPECT_TRUE(predato[0].pregled);
    EXPECT_FALSE(predato[1].pregled);
    EXPECT_FALSE(predato[2].pregled);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite kako izgleda {tampa pre {tampanja ?"));
    EXPECT_EQ(poruke.poruke[0].naslov, s("[tampa"));
}

// FIDRA prints only invoices to legal persons; its title follows the delivery notes.
TEST_F(StampaIRDb, Fidra) {
    const int rob = artikal("A1", "Vijak");
    const int fl = racun(0, fizicko);
    stavka(fl, rob, 1, 100);
    // The result is true although nothing is printed: an invoice that the layout does not serve is
    // not a failure. Callers can't conclude from true that a page exists.
    ASSERT_TRUE(stampaIR::StampajIR_Fidra(poziv(fl)));
    EXPECT_TRUE(predato.empty());
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    ASSERT_TRUE(stampaIR::StampajIR_Fidra(poziv(z)));
    ASSERT_EQ(predato.size(), 1u);
    // Without delivery notes the invoice itself serves as one and says so in its title. With otp
    // at 2, further down, the title is the plain one.
    EXPECT_EQ(predato[0]["lblBroj"], modFont::ZaPrikaz(s("Ra~un-otpremnica br. ")));
    // The firm's address ends with the country; an empty part is left out with its comma.
    const QString adresa = predato[0]["txtAdresaFirme"];
    EXPECT_TRUE(adresa.endsWith(s("SRB "))) << adresa.toStdString();
    EXPECT_FALSE(adresa.startsWith(u',') || adresa.contains(s(", ,"))) << adresa.toStdString();
    EXPECT_EQ(predato[0]["lblPorez18"], s("Iznos PDV-a po 20%:"));
    // One piece at 100 carries 20,00 of tax at 20%.
    EXPECT_EQ(predato[0]["fldPorez18"], s("20,00"));
    stampaIR::Poziv p = poziv(z);
    p.otp = 2;
    ASSERT_TRUE(stampaIR::StampajIR_Fidra(p));
    EXPECT_EQ(predato.back()["lblBroj"], modFont::ZaPrikaz(s("Ra~un br. ")));
}

// Every print shows the line texts, which the line table holds in the 7-bit print form, with
// their Serbian letters.
TEST_F(StampaIRDb, SlovaULinijama) {
    const int rob = artikal("A1", "\u0160raf \u017euti");
    const std::pair<const char*, bool (*)(const stampaIR::Poziv&)> rutine[] = {
        {"TIP 1", stampaIR::StampajIR_Tip1}, {"TIP 2", stampaIR::StampajIR_Tip2},
        {"TIP 3", stampaIR::StampajIR_Tip3}, {"TIP 4", stampaIR::StampajIR_Tip4},
        {"TIP 5", stampaIR::StampajIR_Tip5}, {"FIDRA", stampaIR::StampajIR_Fidra},
        {"FARM", stampaIR::StampajIR_Farm}};
    for (const auto& [tip, rutina] : rutine) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = s(tip);
        const int z = racun(kupac);
        stavka(z, rob, 1, 100);
        predato.clear();
        ASSERT_TRUE(rutina(poziv(z)));
        ASSERT_EQ(predato.size(), 1u);
        bool nadjeno = false;
        // Only text items are examined, as the pages also hold lines and boxes.
        for (int i = 0; auto st = predato[0].model->stranica(i); ++i)
            for (const report::Stavka& x : st->stavke)
                if (x.vrsta == report::Stavka::Tekst) {
                    const QString t = predato[0].model->tekst(x);
                    nadjeno = nadjeno || t.contains(QString::fromUtf8("\u0160raf \u017euti"));
                    // "[raf" is the word in its 7-bit form, where [ stands for Š. Finding it would
                    // mean that a text reached the page without being converted.
                    EXPECT_FALSE(t.contains(s("[raf"))) << t.toStdString();
                }
        // Guards against a page without the article's name, on which the check above would pass
        // for lack of text.
        EXPECT_TRUE(nadjeno);
    }
}

// TIP 3: code prefix, the heading "Avansno pla}eno:" with or without advances, an advance
// without tax at 0 tax, the words less the advances.
TEST_F(StampaIRDb, LinijeTip3) {
    const int rob = artikal("A1", "Vijak");
    const int bez = racun(kupac);
    stavka(bez, rob, 1, 100);
    stampaIR::LinijeRacuna l0 = stampaIR::LinijeTip3(bez);
    RecordSet& t0 = l0.tabela.skup();
    ASSERT_EQ(t0.RecordCount(), 1);
    t0.MoveFirst();
    // Unlike TIP 1, the heading stands under the last line even when no advance follows it.
    EXPECT_EQ(t0.value(s("Opis")).toString(), s("Vijak\r\n\r\nAvansno pla}eno:\r\n\r\n"));

    const int z = racun(kupac);
    stavka(z, rob, 50, 100);
    // 50 * 100 less 10% is a basis of 4500, and with 20% tax 5400. The extra 0.004 must be gone
    // from the table's value, which shows that it is rounded to two decimals.
    Sql::izvrsi(db(),
                s("UPDATE Si_Rac SET Sir_Rabat = 10, Sir_Vrednost = 5400.004 WHERE Zir_Id = :z"),
                {{s("z"), z}});
    // QString::arg replaces every occurrence of a marker, so %2 gives both the ordinal number and
    // the document number: advance 1 becomes 'A1'.
    const auto avans = [&](int rb, double iznos, bool porez) {
        const int zia = id(s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
                             "Zia_Vrednost, Zia_Ima_Porez) VALUES (1, %1, 4, %2, 'A%2', %3, %4) "
                             "RETURNING Zia_Id")
                               .arg(kupac)
                               .arg(rb)
                               .arg(iznos)
                               .arg(porez ? -1 : 0));
        Sql::izvrsi(db(),
                    s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                      ":z, 4, :i)"),
                    {{s("a"), zia}, {s("z"), z}, {s("i"), iznos}});
    };
    avans(1, 1200, true);
    avans(2, 600, false);
    sesija().blnIRSifra = true;
    stampaIR::LinijeRacuna l = stampaIR::LinijeTip3(z);
    EXPECT_DOUBLE_EQ(l.avansi, 1800);
    RecordSet& t = l.tabela.skup();
    ASSERT_EQ(t.RecordCount(), 3);
    t.MoveFirst();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("A1:Vijak\r\n\r\nAvansno pla}eno:\r\n\r\n"));
    EXPECT_DOUBLE_EQ(t.value(s("Osnovica")).toDouble(), 4500);
    EXPECT_DOUBLE_EQ(t.value(s("Vrednost")).toDouble(), 5400);
    struct Avans {
        double vrednost, porez, osnovica;
    };
    // The first advance contains tax: 1200 splits into 1000 and 200. The second is marked as
    // having none, so its whole 600 is the basis.
    for (const Avans a : {Avans{-1200, -200, -1000}, Avans{-600, 0, -600}}) {
        t.MoveNext();
        EXPECT_EQ(t.value(s("Kolicina")).toDouble(), 0);
        EXPECT_NEAR(t.value(s("Vrednost")).toDouble(), a.vrednost, 1e-9);
        EXPECT_NEAR(t.value(s("Porez")).toDouble(), a.porez, 1e-9);
        EXPECT_NEAR(t.value(s("Osnovica")).toDouble(), a.osnovica, 1e-9);
    }

    vrednost(z, 5400);
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'S1' WHERE Pl_Id = :p"),
                {{s("p"), kupac}});
    sesija().strTipIR = s("TIP 3");
    const QLocale pre;
    // The default locale applies to the whole process. With the American one a date formatted by
    // locale would put the month first, so the expected dates below show that the print uses a
    // fixed format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    opcija = 0;
    ASSERT_TRUE(stampaIR::StampajIR_Tip3(poziv(z)));
    QLocale::setDefault(pre);
    ASSERT_EQ(predato.size(), 1u);
    const Predato& p = predato[0];
    // The dates as dd.mm.yyyy on an English desktop too.
    EXPECT_EQ(p["txtDatum"], s("10.06.2026"));
    EXPECT_EQ(p["txtValuta"], s("10.07.2026"));
    EXPECT_EQ(p["txtPlNaziv"], s("\"Kupac\"  (S1)"));
    // 5400 less the advances of 1800 is 3600. The words must agree with fldZaUplatu, so both leave
    // out what has already been paid.
    EXPECT_EQ(p["txtSlovima"],
              modFont::ZaPrikaz(modStandardneFunkcije::IznosSlovima(3600, s("dinara"), s("para"))));
    EXPECT_EQ(p["txtNapomenaOPO"], s("Nema"));
    EXPECT_EQ(p["lblBroj"], modFont::ZaPrikaz(s("Ra~un br. ")));
    // Option 0 gives the plain title but still prints the signature box; only option 1 takes it
    // away.
    EXPECT_NE(p["txtPrimio"], s("-"));
    EXPECT_EQ(p["txtUkupnoSaPDV"], s("5.400,00"));
    EXPECT_EQ(p["fldZaUplatu"], s("3.600,00"));
    EXPECT_EQ(p["txtIznosUDevizama"], s("-"));
}

// The invoice-kind question: "Ra~un" hides the signature box, the other kinds show it; an
// invoice with delivery notes is not asked; a natural person prints with the personal number.
TEST_F(StampaIRDb, NaslovTip3) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(0, fizicko);
    stavka(z, rob, 1, 100);
    struct Slucaj {
        int opcija, otp;
        const char* naslov;
        bool primio;
    };
    // The last row has option 1 together with delivery notes. As the question is not asked then,
    // the option is ignored and the box stays.
    const Slucaj slucajevi[] = {
        {1, 0, "Ra~un br. ", false},        {2, 0, "Ra~un-otpremnica br. ", true},
        {3, 0, "Kona~ni ra~un br. ", true}, {4, 0, "Okon~ana situacija br. ", true},
        {1, 2, "Ra~un br. ", true},
    };
    for (const Slucaj& c : slucajevi) {
        opcija = c.opcija;
        stampaIR::Poziv p = poziv(z);
        p.otp = c.otp;
        ASSERT_TRUE(stampaIR::StampajIR_Tip3(p));
        EXPECT_EQ(predato.back()["lblBroj"], modFont::ZaPrikaz(s(c.naslov))) << c.naslov;
        EXPECT_EQ(predato.back()["txtPrimio"] != s("-"), c.primio) << c.naslov;
    }
    // The field for a company's tax number carries the personal number here, with its own label in
    // front.
    EXPECT_EQ(predato.back()["txtPIBKupca"], s("JMBG: 0101"));
    EXPECT_TRUE(predato.back()["txtPlNaziv"].startsWith(s("Petrovi")));
}

// TIP 4: bar code and ISBN suffixes, the advance with its date and no heading; the preview
// question first ("Ne": the direct print), the stamp question, the title, BRENVIK's signature
// box, the grid reloaded after.
TEST_F(StampaIRDb, Tip4) {
    const int rob = artikal("A1", "Vijak");
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Bar_Kod = '123' WHERE Rob_Id = :r"), {{s("r"), rob}});
    const int z = racun(kupac);
    stavka(z, rob, 10, 100);
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, Zia_Datum, "
           "Zia_Vrednost) VALUES (1, " +
           QString::number(kupac) + ", 4, 1, '0001/26', '2026-06-02', 120) RETURNING Zia_Id");
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                  ":z, 4, 120)"),
                {{s("a"), zia}, {s("z"), z}});
    sesija().blnIRBarKod = true;
    stampaIR::LinijeRacuna l = stampaIR::LinijeTip4(z);
    RecordSet& t = l.tabela.skup();
    ASSERT_EQ(t.RecordCount(), 2);
    t.MoveFirst();
    // Only the bar code is switched on, so neither the code nor its separator appears in front of
    // the name.
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Vijak;(Bar-kod:123)"));
    t.MoveNext();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Avansni ra~un br. 0001/26, Datum: 02.06.2026"));
    EXPECT_NEAR(t.value(s("Porez")).toDouble(), -20, 1e-9);

    struct Slucaj {
        const char* tip;
        // The answers to the two questions, in the order in which they are asked.
        int pregled, pecat, opcija, otp;
        const char* naslov;
        bool preuzeo;
    };
    // The rows with option 1 and with delivery notes come once for each layout value: TIP 4 leaves
    // the signature box out, BRENVIK prints it in both cases.
    const Slucaj slucajevi[] = {
        {"TIP 4", modOpsti::IzlazNe, modOpsti::IzlazNe, 1, 0, "RA^UN BR:", false},
        {"TIP 4", modOpsti::IzlazDa, modOpsti::IzlazDa, 2, 0, "RA^UN-OTPREMNICA BR:", true},
        {"TIP 4", modOpsti::IzlazDa, modOpsti::IzlazNe, 3, 0, "KONA^NI RA^UN BR:", true},
        {"BRENVIK", modOpsti::IzlazDa, modOpsti::IzlazNe, 1, 0, "RA^UN BR:", true},
        {"BRENVIK", modOpsti::IzlazDa, modOpsti::IzlazNe, 0, 2, "RA^UN BR:", true},
        {"TIP 4", modOpsti::IzlazDa, modOpsti::IzlazNe, 0, 2, "RA^UN BR:", false},
    };
    for (const Slucaj& c : slucajevi) {
        sesija().strTipIR = s(c.tip);
        // The order is essential, because the answers are taken one after the other: preview
        // first, stamp second. Swapped, the rows with unequal answers would fail.
        poruke.odgovori = {c.pregled, c.pecat};
        opcija = c.opcija;
        int stavke = 0;
        stampaIR::Poziv p = poziv(z);
        p.otp = c.otp;
        p.prikaziStavke = [&] { ++stavke; };
        ASSERT_TRUE(stampaIR::StampajIR_Tip4(p));
        // The items are to be reloaded once per print, after a direct print just as after a
        // preview.
        EXPECT_EQ(stavke, 1);
        const Predato& d = predato.back();
        EXPECT_EQ(d.pregled, c.pregled == modOpsti::IzlazDa) << c.naslov;
        EXPECT_EQ(d["lblRacun"], modFont::ZaPrikaz(s(c.naslov))) << c.naslov;
        EXPECT_EQ(d["txtRobuPreuzeo"] != s("-"), c.preuzeo) << c.tip << c.opcija;
        // "Da" prints two things together, the validity sentence and the responsible person; any
        // row with "Ne" has neither.
        EXPECT_EQ(d["txtRacunJePunovazan"] != s("-"), c.pecat == modOpsti::IzlazDa);
        EXPECT_EQ(d["txtOdgovornoLice"] != s("-"), c.pecat == modOpsti::IzlazDa);
    }
    // The messages are not cleared in the loop, so the first two belong to the first print and
    // settle the order of the questions.
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da vidite kako izgleda {tampa pre {tampanja ?"));
    EXPECT_EQ(poruke.poruke[1].tekst, s("Ra~un je punova`an bez pe~ata i potpisa ?"));
}

// TIP 5: the lines in Sir_Red_Br order as code:group:name, the advance as its amount alone;
// "Ne" to the preview prints at once, the grid reloaded after.
TEST_F(StampaIRDb, Tip5) {
    const int a = artikal("A1", "Vijak"), b = artikal("B2", "Matica");
    const int grupa =
        id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv) VALUES (1, "
           "'Okovi') RETURNING Grp_Id");
    Sql::izvrsi(db(), s("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id = :r"),
                {{s("g"), grupa}, {s("r"), a}});
    const int z = racun(kupac);
    const int prva = stavka(z, a, 1, 100);
    stavka(z, b, 2, 50);
    // The first line is moved to number 9, behind the second, so the printed order can't be
    // mistaken for the order of entry.
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Red_Br = 9 WHERE Sir_Id = :s"), {{s("s"), prva}});
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
           "Zia_Vrednost) VALUES (1, " +
           QString::number(kupac) + ", 4, 1, '0001/26', 120) RETURNING Zia_Id");
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                  ":z, 4, 120)"),
                {{s("a"), zia}, {s("z"), z}});
    stampaIR::LinijeRacuna l = stampaIR::LinijeTip5(z);
    RecordSet& t = l.tabela.skup();
    ASSERT_EQ(t.RecordCount(), 3);
    t.MoveFirst();
    // This article has no group, and the place between the two colons stays empty instead of
    // closing up.
    EXPECT_EQ(t.value(s("Opis")).toString(), s("B2::Matica"));
    t.MoveNext();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("A1:Okovi:Vijak"));
    // The stored number is printed as it is, with its gap, while TIP 1 counts again from 1.
    EXPECT_EQ(t.value(s("Red_Br")).toDouble(), 9);
    t.MoveNext();
    EXPECT_EQ(t.value(s("Opis")).toString(), s("Avansni ra~un br. 0001/26"));
    // Unlike the other layouts, TIP 5 does not split the advance into basis and tax. Only the
    // value is filled, so the advance lowers the amount to pay but not the tax columns.
    for (const char* polje : {"Kolicina", "Stopa", "Osnovica", "Porez"})
        EXPECT_EQ(t.value(s(polje)).toDouble(), 0) << polje;
    EXPECT_EQ(t.value(s("Vrednost")).toDouble(), -120);
    EXPECT_TRUE(t.value(s("Cena")).isNull());
    EXPECT_EQ(t.value(s("Jm")).toString(), QString());

    sesija().strTipIR = s("TIP 5");
    poruke.odgovori = {modOpsti::IzlazNe};
    int stavke = 0;
    stampaIR::Poziv p = poziv(z);
    p.prikaziStavke = [&] { ++stavke; };
    ASSERT_TRUE(stampaIR::StampajIR_Tip5(p));
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_FALSE(predato[0].pregled);
    EXPECT_EQ(stavke, 1);
    EXPECT_EQ(predato[0]["lblRacun"], modFont::ZaPrikaz(s("RA^UN OTPREMNICA BR:")));
    EXPECT_EQ(predato[0]["txtNapomena"], s("-"));
    EXPECT_EQ(predato[0]["txtMestoIsporuke"], s("-"));
    EXPECT_EQ(predato[0]["txtPIB"], s("PIB: 101"));
}

// FARM: the stored line numbers in their order, "name : producer mark", the batch with its
// certificate and the expiry in their own columns, a line without batch empty there.
TEST_F(StampaIRDb, LinijeFarm) {
    const int proizvodjac =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('P1', 'Bayer') RETURNING Pl_Id");
    const int a = artikal("A1", "Aspirin"), b = artikal("B1", "Gaza");
    Sql::izvrsi(db(), s("UPDATE Roba SET Pl_Id_Proizvodjac = :p WHERE Rob_Id = :r"),
                {{s("p"), proizvodjac}, {s("r"), a}});
    const int z = racun(kupac);
    const int prva = stavka(z, a, 2, 100);
    const int druga = stavka(z, b, 1, 50);
    stavka(z, a, 3, 100);
    // Leaves the numbers 1, 2 and 5. The gap must survive into the print, as these lines are not
    // counted anew.
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Red_Br = 5 WHERE Zir_Id = :z AND Sir_Red_Br = 3"),
                {{s("z"), z}});
    const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj, Sb_Rok_Vazenja, "
                        "Sb_Broj_Certifikata) VALUES (:r, 'ABC', '2027-03-31', 'C-9') "
                        "RETURNING Sb_Id"),
                      {{s("r"), a}});
    // The batch is tied to the first line only. The third line holds the same article and must
    // come out without it.
    Sql::izvrsi(db(),
                s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Izlaz) "
                  "VALUES (:s, 5, :i, 1)"),
                {{s("s"), sb}, {s("i"), prva}});
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Poklon = -1 WHERE Sir_Id = :s"), {{s("s"), druga}});
    sesija().blnIRSifra = sesija().blnIRBarKod = true;  // no effect on this print
    stampaIR::LinijeRacuna l = stampaIR::LinijeFarm(z);
    RecordSet& t = l.tabela.skup();
    ASSERT_EQ(t.RecordCount(), 3);
    struct Red {
        int rb;
        const char* opis;
        const char* serija;
        bool rok;
        double vrednost;
    };
    const Red redovi[] = {{1, "Aspirin : Bay", "ABC - C-9", true, 240},
                          {2, "Gaza : ", "", false, 0},
                          {5, "Aspirin : Bay", "", false, 360}};
    t.MoveFirst();
    for (const Red& r : redovi) {
        EXPECT_EQ(t.value(s("Red_Br")).toInt(), r.rb);
        EXPECT_EQ(t.value(s("Opis")).toString(), s(r.opis)) << r.rb;
        EXPECT_EQ(t.value(s("Sb_Broj")).toString(), s(r.serija)) << r.rb;
        // Lines without a batch hold null and not an empty text.
        EXPECT_EQ(t.value(s("Sb_Broj")).isNull(), !*r.serija) << r.rb;
        EXPECT_EQ(t.value(s("Sb_Rok_Vazenja")).isNull(), !r.rok) << r.rb;
        // The certificate has been joined to the batch number as "ABC - C-9", so its own column
        // stays null even on the line that has one.
        EXPECT_TRUE(t.value(s("Sb_Broj_Certifikata")).isNull());
        EXPECT_NEAR(t.value(s("Vrednost")).toDouble(), r.vrednost, 0.005) << r.rb;
        t.MoveNext();
    }
    t.MoveFirst();
    EXPECT_EQ(t.value(s("Sb_Rok_Vazenja")).toDate(), QDate(2027, 3, 31));
    // The gift's worth with tax, 50 * 1.2, although its row shows 0.
    EXPECT_NEAR(l.pokloni, 60, 0.005);
}

// The cash-discount table: the steps above 0 in the date and amount pairs, the drawing fitted
// to their number, the payment period without discount only with a due date; the reversed
// invoice-kind options; the person who made out the invoice; always the viewer.
TEST_F(StampaIRDb, Farm) {
    const int rob = artikal("A1", "Aspirin");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Vrednost = 10000 WHERE Zir_Id = :z; "),
                {{s("z"), z}});
    Sql::izvrsi(db(),
                s("UPDATE Zi_Rac SET Zir_Vrednost = 10000, Zir_Datum = '2026-03-01', "
                  "Zir_Valuta = '2026-04-10', Fl_Id_Fakturisao = :f WHERE Zir_Id = :z"),
                {{s("z"), z}, {s("f"), fizicko}});
    Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET Fl_Mobilni = '064 1' WHERE Fl_Id = :f"),
                {{s("f"), fizicko}});
    const auto kasa = [&](int rok, double pct) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, Ksk_Rok_Do, "
                      "Ksk_Procenat) VALUES (1, :z, 0, :r, :p)"),
                    {{s("z"), z}, {s("r"), rok}, {s("p"), pct}});
    };
    // Entered out of order on purpose: the print sorts them by days and skips the one at 0%, which
    // leaves 10, 20 and 30 days.
    kasa(20, 2);
    kasa(10, 3);
    kasa(15, 0);  // no discount: left out
    kasa(30, 1);
    sesija().strTipIR = s("FARM");
    const auto rutina = stampaIR::RutinaRacuna(s("farm"));
    ASSERT_TRUE(rutina);
    ASSERT_NE(stampaIR::nadjiRutinu(rutina->rutina), nullptr);
    stampaIR::Poziv p = poziv(z);
    // Asks for a direct print, which this layout overrides: the report goes to the viewer all the
    // same.
    p.pregled = false;
    opcija = 1;
    ASSERT_TRUE((*stampaIR::nadjiRutinu(rutina->rutina))(p));
    ASSERT_EQ(predato.size(), 1u);
    const Predato& d = predato[0];
    EXPECT_TRUE(d.pregled);
    // Each date is the invoice date plus the days of the step, so 01.03. and 10 days is 11.03. The
    // amount is the total less that step's discount: 10000 less 3% is 9700.
    const char* datumi[] = {"11.03.2026", "21.03.2026", "31.03.2026"};
    const char* iznosi[] = {"9.700,00", "9.800,00", "9.900,00"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        EXPECT_EQ(d[QByteArray("txtDatumKasse" + n).constData()], s(datumi[i]));
        EXPECT_EQ(d[QByteArray("txtIznosKasse" + n).constData()], s(iznosi[i]));
    }
    // The fourth pair is on the page but empty, which is not the same as hidden.
    EXPECT_EQ(d["txtDatumKasse4"], QString());
    // Finds an item on the first page and reports a missing one as a failure. It returns null
    // then, so each use has to test the pointer before reading from it.
    const auto stavka = [&](const char* ime) {
        const report::Stavka* x = d.model->stranica(0)->prva(s(ime));
        if (!x) ADD_FAILURE() << ime;
        return x;
    };
    const int levo = d.model->podesavanje().levo;
    if (const report::Stavka* box = stavka("boxKassa")) {
        EXPECT_EQ(box->mesto.width(), 5340);
    }
    if (const report::Stavka* lin = stavka("linKassa0")) {
        EXPECT_EQ(lin->linija.x2() - lin->linija.x1(), 5340);
    }
    for (int i = 1; i <= 8; ++i) {
        const QByteArray ime = "linKassa" + QByteArray::number(i);
        if (const report::Stavka* lin = stavka(ime.constData())) {
            EXPECT_EQ(lin->boja == QColor(Qt::white), i > 3) << i;
            if (i > 3) {
                EXPECT_EQ(lin->linija.x1(), levo + 1) << i;
            }
        }
    }
    // From 01.03.2026 to 10.04.2026 there are 40 days: 30 to the end of March and 10 in April.
    EXPECT_EQ(d["txtBezBoniteta"], s("do 40 dana bez boniteta"));
    EXPECT_EQ(d["lblRacun"], modFont::ZaPrikaz(s("RA^UN-OTPREMNICA br. ")) +
                                 Sql::skalar(db(),
                                             s("SELECT Zir_Br_Dok FROM Zi_Rac WHERE "
                                               "Zir_Id = :z"),
                                             {{s("z"), z}})
                                     .toString());
    EXPECT_NE(d["txtRobuPrimio"], s("-"));
    EXPECT_EQ(d["txtTelefoniFakturiste"], s(", 064 1"));
    EXPECT_TRUE(d["txtFakturista"].startsWith(s("Petrovi")));
    EXPECT_EQ(d["txtPJNaziv"], s("-"));
    EXPECT_EQ(d["fldSbBroj"], QString());

    // Nine steps: eight pairs, the drawing at its widest; no due date: no payment period; the
    // second option gives the plain invoice.
    for (int dan = 40; dan < 46; ++dan) kasa(dan, 1);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Valuta = NULL WHERE Zir_Id = :z"), {{s("z"), z}});
    opcija = 2;
    ASSERT_TRUE(stampaIR::StampajIR_Farm(poziv(z)));
    const Predato& e = predato.back();
    // The steps are now 10, 20, 30 and 40 to 45 days. The eighth is 44 days, and 01.03. plus 44
    // days is 14.04.
    EXPECT_EQ(e["txtDatumKasse8"], s("14.04.2026"));  // the ninth step, 45 days, fills none
    EXPECT_EQ(e.sve("txtIznosKasse8").size(), 1u);
    if (const report::Stavka* box = e.model->stranica(0)->prva(s("boxKassa"))) {
        EXPECT_EQ(box->mesto.width(), 11150);
    }
    EXPECT_EQ(e["txtBezBoniteta"], s("-"));
    EXPECT_EQ(e["txtValuta"], QString());
    EXPECT_TRUE(e["lblRacun"].startsWith(modFont::ZaPrikaz(s("RA^UN br. "))));
    EXPECT_EQ(e["txtRobuPrimio"], s("-"));

    // No steps: the table is not printed.
    Sql::izvrsi(db(), s("DELETE FROM Kassas_Konto"));
    ASSERT_TRUE(stampaIR::StampajIR_Farm(poziv(z)));
    EXPECT_EQ(predato.back()["boxKassa"], s("-"));
}

// The register's "Kalkulacija" prints the current invoice's calculation in the viewer: the
// number, the posting date, the basis with the buyer's old code, the stored purchase price
// read as it is and left unchanged.
TEST_F(StampaIRDb, Kalkulacija) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    const int sir = stavka(z, rob, 10, 100);
    // With these numbers the sales value is 10 * 100 less 10%, that is 900, and the purchase value
    // 10 * 70 = 700. The difference of 200 is the expected fldSuma_RUC.
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Rabat = 10, Sir_Pros_Cen = 70 WHERE Sir_Id = :s"),
                {{s("s"), sir}});
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'S1' WHERE Pl_Id = :p"),
                {{s("p"), kupac}});
    auto f = otvori(z);
    f->findChild<QAction*>(s("mnuKalkulacija"))->trigger();
    ASSERT_EQ(predato.size(), 1u);
    const Predato& d = predato[0];
    EXPECT_TRUE(d.pregled);
    // The invoice is read again for its ordinal and document numbers, since the basis text is made
    // up of both.
    clsZir zir;
    ASSERT_TRUE(zir.PostaviSvojstva(z));
    EXPECT_EQ(d["txtBroj"], QString::number(zir.lngRedBr));
    EXPECT_EQ(d["txtDatDok"], s("10.06.2026"));
    EXPECT_EQ(d["txtOsnov"], modFont::ZaPrikaz(s("Izlazni ra~un rbr. ")) +
                                 QString::number(zir.lngRedBr) + s(", br.dok. ") + zir.strBrdok +
                                 s(", Kupac (S1)"));
    EXPECT_EQ(d["txtLager"], s("Magacin"));
    EXPECT_EQ(d["fldSuma_NABAVNA_VREDNOST"], s("700,00"));
    EXPECT_EQ(d["fldSuma_RUC"], s("200,00"));
    // The paper is as wide as an A4 sheet is high, so the calculation prints in landscape.
    EXPECT_EQ(d.model->sirinaPapira(), report::kA4Visina);
    EXPECT_NEAR(
        Sql::skalar(db(), s("SELECT Sir_Pros_Cen FROM Si_Rac WHERE Sir_Id = :s"), {{s("s"), sir}})
            .toDouble(),
        70, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
}  // namespace zorel
