/*
 * Hooks the payroll folder into the rest of the program: one call of Registruj hands code tables,
 * forms, SQL schemas, procedures, a payment target, the menu and the prints to their registries.
 * The forms are entered as a name with a factory lambda, so registering one constructs no window.
 * Two helpers install callbacks instead, through which retail invoices reach clsRata and the
 * master data classes reach the payroll scheme without a payroll type in the callback signatures.
 * The callbacks capture nothing and keep no state between calls.
 */
#include "payroll/Registracija.h"

#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/ElementiSeme.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "payroll/clsRata.h"
#include "payroll/clsStampa.h"
#include "payroll/isplate/Registracija.h"
#include "payroll/obracuni/F_Obracuni_Plata_List.h"
#include "payroll/plate/F_M4_List.h"
#include "payroll/plate/F_Plate_Det.h"
#include "payroll/plate/F_Plate_List.h"
#include "payroll/plate/F_Plate_Pravljenje.h"
#include "payroll/plate/F_Stavke_Plata_List.h"
#include "payroll/plate/Pre_Plate_Po_Periodu.h"
#include "payroll/stampa/rptBilansUspeha.h"
#include "payroll/stampa/rptM4.h"
#include "payroll/stampa/rptM4Pomocni.h"
#include "payroll/stampa/rptMUN.h"
#include "payroll/stampa/rptODNovi.h"
#include "payroll/stampa/rptOPJ.h"
#include "payroll/stampa/rptObrasciPlata.h"
#include "payroll/stampa/rptPDV.h"
#include "payroll/stampa/rptPPP.h"
#include "payroll/stampa/rptPlataGodisnja.h"
#include "payroll/stampa/rptPlate.h"
#include "payroll/virmani/F_Virmani_Doprinosi.h"
#include "payroll/virmani/F_Virmani_Krediti.h"
#include "payroll/virmani/F_Virmani_Plate.h"
#include "payroll/virmani/F_Virmani_Samodoprinosi.h"
#include "payroll/zaposleni/F_Radna_Mesta_List.h"
#include "payroll/zaposleni/F_Radnici_Det.h"
#include "payroll/zaposleni/F_Radnici_Izbor.h"
#include "payroll/zaposleni/F_Radnici_List.h"
#include "payroll/zaposleni/Sifarnici.h"
#include "payroll/zarade/F_Mesecni_Parametri_Obracuna_Zarada.h"
#include "payroll/zarade/F_Sheme_LD_List.h"
#include "payroll/zarade/clsSheme_LD.h"
#include "retail/racuni/RateRacuna.h"

namespace zorel::payroll {

// These are defined in other sources, as registrujMeni is in Meni.cpp, while
// registrujProcedureRata, registrujPlate and registrujGrupneKredite come from Registracija.h. The
// declarations must stay outside the unnamed namespace below: inside it they would name different
// functions, local to this source, and have no definition.
void registrujMeni();
void registrujProcedureRadi();
void registrujProcedureMesecnihParametara();
void registrujProcedureSheme();
void registrujObracune();
void registrujKredite();
void registrujKreditnePlanove();
void registrujProcedureStampe();
void registrujProcedurePPP();

namespace {

// A retail invoice's instalments through clsRata, the invoice as their owner.
void registrujRateRacuna() {
    // clsRata takes four owner ids in a fixed order, so the invoice goes third and the others are
    // 0: izlistaj(57) becomes Izlistaj(0, 0, 57, 0). All four are int, so a swapped position would
    // still compile and address another kind of owner. Each callback makes its own clsRata, so no
    // row set is shared between calls.
    RateRacuna::postavi(
        {.izlistaj =
             [](int zimId) {
                 clsRata r;
                 r.Izlistaj(0, 0, zimId, 0);
                 // The lambda's deduced return type is RecordSet by value, not a reference, so the
                 // caller's object does not refer to the local clsRata, which ends here. After a
                 // failed read it has no rows.
                 return r.rsLista;
             },
         .dodaj =
             [](int zimId, int redBr, const QDateTime& datum, double iznos, double iznosDev,
                double kamata, double kamataDev, const QString& napomena) {
                 // The result passes through unchanged, so the caller must tell three cases apart:
                 // a positive Rata_Id, -1 when the procedure gave no id, and 0 after a reported
                 // error. A plain test for non-zero would take -1 for success.
                 return clsRata().Dodaj(0, 0, zimId, 0, redBr, datum, iznos, iznosDev, kamata,
                                        kamataDev, napomena);
             },
         .izmeni =
             [](int rataId, int redBr, const QDateTime& datum, double iznos, double iznosDev,
                double kamata, double kamataDev, const QString& napomena) {
                 // No owner id is sent, only rataId, so this path has no way to name another
                 // invoice for the instalment.
                 return clsRata().Izmeni(rataId, redBr, datum, iznos, iznosDev, kamata, kamataDev,
                                         napomena);
             },
         .brisi = [](int rataId) { return clsRata().Brisi(rataId); }});
}

// The payee accounts and the public-revenue references read the scheme's element codes.
void registrujElementeSheme() {
    // Maps an element code to the ids of the scheme rows that carry it. The query runs at each
    // call on the connection the caller passes in, so a change to the scheme shows at the next
    // call.
    ElementiSeme::postavi([](const QSqlDatabase& db, const QString& element) {
        QList<int> stavke;
        // The code is bound as :e rather than joined into the text, so a quote in it cannot break
        // the statement. ORDER BY fixes the order of the returned ids.
        RecordSet rs = Sql::upit(db,
                                 s("SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = :e "
                                   "ORDER BY Sop_Id"),
                                 {{s("e"), element}});
        // Column 0 is Sop_Id, the only one selected. Rows with ids 4 and 9 give the list 4, 9; a
        // code found in no row gives an empty list.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) stavke << rs.value(0).toInt();
        return stavke;
    });
    // The opposite direction: from one scheme row's id to its element code.
    UslugePozivaNaBroj::postaviElementSheme([](int sopId) {
        clsSheme_LD sh;
        // The order of the two tests matters: rsJedan is looked at only after Vidi succeeded. A
        // failed read and an unknown id both give a null QString, so the caller cannot tell them
        // apart.
        if (!sh.Vidi(sopId) || sh.rsJedan.Eof()) return QString();
        return sh.rsJedan.value(s("Sop_Element")).toString();
    });
}

}  // namespace

// Works only through side effects on the registries and returns nothing, so a new form, schema or
// procedure group of this folder takes effect when a call for it is added here.
void Registruj() {
    // The declared tables' texts before the schema file that names them.
    for (const sifarnici::Sifarnik* l :
         {&kSkolskeSpreme, &kStepeniSkolskihSprema, &kStatusiRadnika, &kRadnaMesta})
        sifarnici::registruj(*l);
    // The text is the key and the lambda the factory; the list names the methods offered. The
    // compiler checks the class after new but neither text, so a renamed class or method needs its
    // text changed by hand.
    modMetod::registruj(s("F_Radnici_List"), {[] { return new F_Radnici_List; }, {s("Show")}});
    modMetod::registruj(s("F_Radnici_Det"), {[] { return new F_Radnici_Det; }, {s("Show")}});
    // The chooser is entered by the address of its opis, with no name or factory written here,
    // unlike the forms around it.
    IzborOkvir::registruj(&F_Radnici_Izbor::opis, {s("Show")});
    modMetod::registruj(s("F_Radna_Mesta_List"),
                        {[] { return new F_Radna_Mesta_List; }, {s("Show")}});
    // A path starting with ":/" is a Qt resource, so the SQL is read from within the program
    // rather than from a folder on disk. A moved or renamed schema file must change in the
    // resource list as well as here.
    Shema::registruj({s("payroll"), 95, s(":/payroll/schema.sql"), {}});
    Shema::registruj({s("payroll.obracuni"), 96, s(":/payroll/obracuni/schema.sql"), {}});
    Shema::registruj({s("payroll.krediti"), 98, s(":/payroll/krediti/schema.sql"), {}});
    registrujKreditnePlanove();
    registrujIsplateFL();
    registrujProcedureMUNK();
    registrujProcedureOPJ();
    registrujObracune();
    registrujKredite();
    registrujProcedureRadi();
    registrujProcedureRata();
    registrujProcedureMesecnihParametara();
    registrujProcedureSheme();
    registrujPlate();
    modMetod::registruj(s("F_Plate_Det"), {[] { return new F_Plate_Det; }, {s("Show")}});
    modMetod::registruj(s("F_Plate_Pravljenje"),
                        {[] { return new F_Plate_Pravljenje; }, {s("Show")}});
    modMetod::registruj(s("F_Stavke_Plata_List"),
                        {[] { return new F_Stavke_Plata_List; }, {s("Show")}});
    modMetod::registruj(s("F_Plate_List"), {[] { return new F_Plate_List; }, {s("Show")}});
    modMetod::registruj(s("Pre_Plate_Po_Periodu"),
                        {[] { return new Pre_Plate_Po_Periodu; }, {s("Show")}});
    modMetod::registruj(s("F_M4_List"), {[] { return new F_M4_List; }, {s("Show")}});
    modMetod::registruj(s("F_Obracuni_Plata_List"),
                        {[] { return new F_Obracuni_Plata_List; }, {s("Show")}});
    registrujGrupneKredite();
    // Installs both scheme callbacks; this source calls the helper nowhere else, so dropping the
    // line would leave ElementiSeme and UslugePozivaNaBroj without them.
    registrujElementeSheme();
    modMetod::registruj(s("F_Sheme_LD_List"), {[] { return new F_Sheme_LD_List; }, {s("Show")}});
    modMetod::registruj(s("F_Virmani_Plate"), {[] { return new F_Virmani_Plate; }, {s("Show")}});
    modMetod::registruj(s("F_Virmani_Doprinosi"),
                        {[] { return new F_Virmani_Doprinosi; }, {s("Show")}});
    modMetod::registruj(s("F_Virmani_Krediti"),
                        {[] { return new F_Virmani_Krediti; }, {s("Show")}});
    modMetod::registruj(s("F_Virmani_Samodoprinosi"),
                        {[] { return new F_Virmani_Samodoprinosi; }, {s("Show")}});
    modMetod::registruj(s("F_Mesecni_Parametri_Obracuna_Zarada"),
                        {[] { return new F_Mesecni_Parametri_Obracuna_Zarada; }, {s("Show")}});
    // Gives the retail side its four instalment operations: list, add, change and delete.
    registrujRateRacuna();
    // An instalment closed by payment links; its owners (orders, closing notes, retail invoices)
    // are reached through it. Its card lines are a loan's, which come with the loans.
    CiljeviUplata::registruj(
        {s("Rata"), s("Rate"), s("Rata_Id"), s("Rata_Red_Br"), s("Rata_Datum"), {}, {}});
    // Enters the menu under its own key, "payroll.meni", apart from the schema names used above.
    registrujMeni();
    // One class serves many commands, so its list holds method names instead of "Show". They are
    // plain texts for the Q_INVOKABLE members of clsStampa, and renaming a member there needs the
    // same change here. Overloads share one entry: "StampaListica" stands once although the class
    // has two members of that name. Near-identical spellings such as "Odstampaj_PPP_2_Elektronski"
    // and "Odstampaj_PPP_2_Elekronski" are separate keys, each with its own member, so neither is
    // a duplicate to remove.
    modMetod::registruj(QStringLiteral("clsStampa"),
                        {[] { return new clsStampa; },
                         {QStringLiteral("PrikaziInterniObracunKamata"),
                          QStringLiteral("PrikaziUsluzniObracunKamata"),
                          QStringLiteral("PrikaziBlagajnuBonova"),
                          QStringLiteral("PrikaziMaloprodajnePredracune"),
                          QStringLiteral("PrikaziPrijemnicuZaMagacionera"),
                          QStringLiteral("PrikaziOsnovnaSredstvaDo5God"),
                          QStringLiteral("StampaZbirnogObracunaPlata"),
                          QStringLiteral("OdstampajListuPlata"),
                          QStringLiteral("StampaSvihListica"),
                          QStringLiteral("StampaListica"),
                          QStringLiteral("StampaGodisnjegListica"),
                          QStringLiteral("StampaProsecnePlate"),
                          QStringLiteral("StampaM4Pomocni"),
                          QStringLiteral("StampaM4PomocniZbirni"),
                          QStringLiteral("Odstampaj_PDV"),
                          QStringLiteral("Odstampaj_PDV_Stari"),
                          QStringLiteral("Odstampaj_Bilans_Stanja"),
                          QStringLiteral("Odstampaj_Bilans_Stanja_Za_Brokere"),
                          QStringLiteral("Odstampaj_Bilans_Uspeha"),
                          QStringLiteral("Odstampaj_Bilans_Uspeha_Za_Brokere"),
                          QStringLiteral("Odstampaj_OPJ_Jan_2005"),
                          QStringLiteral("Odstampaj_OPJ_Specifikaciju"),
                          QStringLiteral("Odstampaj_OPJ_1"),
                          QStringLiteral("Odstampaj_OPJ_2"),
                          QStringLiteral("Odstampaj_OPJ_3"),
                          QStringLiteral("Odstampaj_OPJ_4"),
                          QStringLiteral("Odstampaj_OPJ_5"),
                          QStringLiteral("Odstampaj_OPJ_6"),
                          QStringLiteral("Odstampaj_OPJ_7"),
                          QStringLiteral("Odstampaj_OPJ_8"),
                          QStringLiteral("Odstampaj_OPJ_Specifikaciju_Po_Obracunu"),
                          QStringLiteral("Odstampaj_Specifikaciju_Uz_OPJ"),
                          QStringLiteral("Odstampaj_Specifikaciju_Uz_OPJ2"),
                          QStringLiteral("Odstampaj_OD_Specifikaciju"),
                          QStringLiteral("Odstampaj_OD_Novi_Radnici"),
                          QStringLiteral("Odstampaj_OD_Novi_Osnivaci"),
                          QStringLiteral("Odstampaj_OD_Novi"),
                          QStringLiteral("Odstampaj_OD_Stari"),
                          QStringLiteral("Odstampaj_OD_NoviXX"),
                          QStringLiteral("Odstampaj_OD_1"),
                          QStringLiteral("Odstampaj_NZ_1"),
                          QStringLiteral("Odstampaj_MUN_K_Opsti"),
                          QStringLiteral("Odstampaj_MUN_K"),
                          QStringLiteral("Odstampaj_MUN_K_stara"),
                          QStringLiteral("Odstampaj_MUN_Opsti"),
                          QStringLiteral("NapraviIzvestajZaIMS_Kupci"),
                          QStringLiteral("NapraviIzvestajZaIMS_Roba"),
                          QStringLiteral("NapraviIzvestajZaIMS_Promet"),
                          QStringLiteral("PrikaziIzvestajZaDadezari"),
                          QStringLiteral("PrikaziKategorijeRoba"),
                          QStringLiteral("PrikaziMagacionerskiLager"),
                          QStringLiteral("PrikaziKEPUZaUslugeUMaloprodaji"),
                          QStringLiteral("PrikaziPrenosnicuZaMagacionera"),
                          QStringLiteral("PrikaziInternoTrebovanjeZaMagacionera"),
                          QStringLiteral("PrikaziPrometPoPlatnimKarticama"),
                          QStringLiteral("PrikaziGradjevinskiIzvod"),
                          QStringLiteral("PrikaziPoslatuPostu"),
                          QStringLiteral("Odstampaj_PPP_1"),
                          QStringLiteral("Odstampaj_PPP_2"),
                          QStringLiteral("Odstampaj_PPP_3"),
                          QStringLiteral("Odstampaj_PPP_4"),
                          QStringLiteral("Odstampaj_PPP_2_Elektronski"),
                          QStringLiteral("Odstampaj_PPP_2_Elekronski"),
                          QStringLiteral("Odstampaj_PPP_3_Elektronski"),
                          QStringLiteral("Odstampaj_PPP_3_Elektonski"),
                          QStringLiteral("Odstampaj_PPP_Pojedinacni")}});
    // The report classes register themselves through a static registruj, so what each one enters
    // is decided in its own class and not in this list.
    rptPlate::registruj();
    rptPDV::registruj();
    rptBilansUspeha::registruj();
    rptObrasciPlata::registruj();
    rptOPJ::registruj();
    rptODNovi::registruj();
    rptMUN::registruj();
    rptPlataGodisnja::registruj();
    rptM4Pomocni::registruj();
    rptM4::registruj();
    rptPPP::registruj();
    registrujProcedurePPP();
    registrujProcedureStampe();
    // The prints' schema is registered apart from the other three and carries the highest of the
    // four numbers: 95, 96, 98 and 99.
    Shema::registruj({s("payroll.stampa"), 99, s(":/payroll/stampa/schema.sql"), {}});
}

}  // namespace zorel::payroll
