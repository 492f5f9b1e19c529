/*
 * Describes the table Vrste_Isplata_Fizickim_Licima as one Sifarnik value, which ties its columns
 * to the edit dialog, the register, the chooser and the chooser's query. A small helper builds the
 * numeric fields, and the rest is written out as data. The value is created on the first call of
 * VrsteIsplataFL and shared by every later caller. The parts refer to each other only by text, so
 * a column that is renamed has to be renamed in the field list, the register, the chooser and the
 * SQL alike.
 */
#include "payroll/isplate/VrsteIsplata.h"

#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "payroll/isplate/F_Isplate_FL_Vrste_Det.h"

namespace zorel::payroll {

using sifarnici::Sifarnik;
using sifarnici::Tip;
using VrstaVifl = sifarnici::Vrsta;

namespace {

// Numeric columns differ only in names, caption and type, so the shared settings sit here. The
// caption is read as UTF-8 and may hold letters such as ž; the other three are read as Latin-1 and
// should stay plain ASCII names. Without the last argument the field holds a real number, as for
// Vifl_Porez; Vifl_OPJ passes Tip::Ceo and becomes a whole number.
sifarnici::Polje brojVifl(const char* kolona, const char* natpis, const char* kontrola,
                          const char* parametar, Tip tip = Tip::Realan) {
    // Designated initializers must follow the order in which Polje declares its members, and a
    // member left out takes its default.
    return {.kolona = QLatin1String(kolona),
            .natpis = QString::fromUtf8(natpis),
            .kontrola = QLatin1String(kontrola),
            .parametar = QLatin1String(parametar),
            .duzina = 20,
            .vrsta = VrstaVifl::Broj,
            .tip = tip};
}

}  // namespace

// Returns the same object on each call, so a reference to it can be kept until the program ends.
const Sifarnik& VrsteIsplataFL() {
    // A function-local static is initialized once, even when threads race to the first call.
    // Vifl_Za_Prikaz stands under ostaleKolone and not among the fields, so it has no caption or
    // control here. In redosled, Vifl_Id settles ties: with equal Vifl_Red_Br, id 5 comes before
    // id 8. The dialog factory allocates a new dialog on each call and hands out the raw pointer.
    static const Sifarnik v{
        .tabela = s("Vrste_Isplata_Fizickim_Licima"),
        .kljuc = s("Vifl_Id"),
        .parametarKljuca = s("@ViflId"),
        .prefiks = s("s_Vrste_Isplata_Fizickim_Licima"),
        .izvor = s("BUS.VrsteIsplataFizickimLicima"),
        .polja = {sifarnici::poljeNaziva(s("Vifl_NAZIV"), 100),
                  brojVifl("Vifl_Porez", "Poreska stopa:", "txtPorez", "@Porez"),
                  brojVifl("Vifl_Doprinos", "Doprinos za PIO:", "txtDoprinos", "@Doprinos"),
                  brojVifl("Vifl_Doprinos_Zdravstvo",
                           "Doprinos za zdravstvo:", "txtDoprinosZdravstvo", "@DoprinosZdravstvo"),
                  brojVifl("Vifl_Granica", "Granica:", "txtGranica", "@Granica"),
                  brojVifl("Vifl_Bruto_Koeficijent", "Bruto koef:", "txtBrutoKoef",
                           "@BrutoKoeficijent"),
                  brojVifl("Vifl_Procenat_Normiranja",
                           "Procenat normiranja:", "txtProcenatNormiranja", "@ProcenatNormiranja"),
                  brojVifl("Vifl_OPJ", "OPJ:", "txtOPJ", "@OPJ", Tip::Ceo),
                  brojVifl("Vifl_OPJ_Grupa", "Grupa (rbr) u OPJ:", "txtOPJGrupa", "@OPJGrupa",
                           Tip::Ceo),
                  brojVifl("Vifl_Red_Br", "Redni broj:", "txtRedBr", "@RedBr", Tip::Ceo),
                  {.kolona = s("Vifl_Aktivna"),
                   .natpis = s("Aktivna:"),
                   .kontrola = s("chkAktivna"),
                   .parametar = s("@Aktivna"),
                   .vrsta = VrstaVifl::Potvrda},
                  {.kolona = s("Vifl_Vazi_Od"),
                   .natpis = QStringLiteral("Važi od:"),
                   .kontrola = s("txtVaziOd"),
                   .parametar = s("@VaziOd"),
                   .duzina = 10,
                   .tip = Tip::Datum}},
        .ostaleKolone = {s("Vifl_Za_Prikaz")},
        .detalj = {.ime = s("F_Isplate_FL_Vrste_Det"),
                   .naslov = s(" Vrsta isplate"),
                   .naslovProvere = s("Vrsta isplate"),
                   .naslovSnimanja = s("Vrsta isplate"),
                   .napravi = [] { return new F_Isplate_FL_Vrste_Det; }},
        .izbor = {.ime = s("F_Vrste_Isplata_Izbor"),
                  .naslov = s(" Izbor vrste isplate"),
                  .id = s("Vifl_Id"),
                  .naziv = s("Vifl_NAZIV"),
                  .dodatno = {s("Vifl_OPJ")},
                  .kolone = {{s("Vifl_NAZIV"), s("Naziv "), 3500}, {s("Vifl_OPJ"), s("OPJ"), 700}},
                  .pretraga = s("Vifl_NAZIV")},
        .registar = {.ime = s("F_Isplate_FL_Vrste_List"),
                     .naslov = s("Vrste isplata fizickim licima"),
                     .meni = s("mnuVrste"),
                     .natpisMenija = s("Vrste isplata.."),
                     .kolone = {{s("Vifl_Red_Br"), s("Rbr"), 500},
                                {s("Vifl_NAZIV"), s("Vrsta"), 2500},
                                {s("Vifl_Porez"), s("Porez"), 800},
                                {s("Vifl_Doprinos"), s("Doprinos za PIO"), 1000},
                                {s("Vifl_Doprinos_Zdravstvo"), s("Doprinos za zdravstvo"), 1000},
                                {s("Vifl_Granica"), s("Granica"), 1000},
                                {s("Vifl_Bruto_Koeficijent"), s("Bruto koef"), 900},
                                {s("Vifl_Procenat_Normiranja"), s("Procenat normiranja"), 1000},
                                {s("Vifl_OPJ"), s("OPJ"), 500},
                                {s("Vifl_OPJ_Grupa"), s("OPJ grupa"), 600},
                                {s("Vifl_Aktivna"), s("Aktivna"), 600}},
                     .filteri = {s("Vifl_NAZIV")},
                     .nazivi = {s("Vifl_NAZIV")},
                     .naslovStampe = s("Vanobra~unske isplate fizi~kim licima"),
                     .naslovExcela = s("Vrste isplata fizi~kim licima"),
                     .naslovBrisanja = s("Isplate"),
                     .vidiUMeniju = true},
        .svoje = {s("F_Isplate_FL_Vrste_List"), s("F_Vrste_Isplata_Izbor")},
        .redosled = s("Vifl_Red_Br, Vifl_Id"),
        .procedure = {{s("s_Vrste_Isplata_Fizickim_Licima_Izbor"),
                       [](PozivProcedure& p) {
                           // Selects the id, name and OPJ columns that izbor names, in the same
                           // order as redosled, so both must change together. There is no WHERE
                           // clause: types that are not active come back too. The literals join
                           // into one statement, so each piece needs its trailing space.
                           p.vratiSkup(
                               p.upit(s("SELECT Vifl_Id, Vifl_NAZIV, Vifl_OPJ, "
                                        "Vifl_Za_Prikaz FROM "
                                        "Vrste_Isplata_Fizickim_Licima ORDER BY "
                                        "Vifl_Red_Br, Vifl_Id")));
                       }}},
    };
    return v;
}

}  // namespace zorel::payroll
