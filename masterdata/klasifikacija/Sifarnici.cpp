/*
 * Declares three code lists as data: article types, units of measure and tax rates. Each
 * declaration names the table, its key, the procedure prefix, the fields with their controls and
 * parameters, the checks, and the forms. Registracija.cpp registers all three, and the dialogs and
 * registers of this folder are constructed from the same objects, so a change here reaches the
 * table, the procedures and the forms together. The tax rates differ most: their fields are put
 * together by small helpers, and their dialog is a class of its own.
 */
#include "masterdata/klasifikacija/Sifarnici.h"

#include "core/modOpsti.h"
#include "masterdata/klasifikacija/F_Porez_Det.h"
#include "masterdata/klasifikacija/clsPorez.h"

namespace zorel::klasifikacija {

using sifarnici::Sifarnik;
using VrstaSifarnici = sifarnici::Vrsta;

// The control name txtSifra is looked up by F_Tip_Robe_Det::Procitaj(); under another name the box
// would not be found and no code would be proposed. The length 2 of Tr_Sifra is also the width
// that SledecaSifra() passes on, so the two numbers belong together. All three fields have an
// entry in provere, so a new required field needs its own entry and message there. The two names
// in svoje are the forms that Registracija.cpp registers with their own classes.
const Sifarnik& TipoviRoba() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference; later calls return the same object.
    static const Sifarnik s{
        .tabela = QStringLiteral("Tipovi_Roba"),
        .kljuc = QStringLiteral("Tr_Id"),
        .parametarKljuca = QStringLiteral("@TrId"),
        .prefiks = QStringLiteral("s_Tipovi_Roba"),
        .izvor = QStringLiteral("BUS.Tipovi_Roba"),
        .polja = {{.kolona = QStringLiteral("Tr_Sifra"),
                   .natpis = QStringLiteral("[ifra:"),
                   .kontrola = QStringLiteral("txtSifra"),
                   .parametar = QStringLiteral("@Sifra"),
                   .duzina = 2},
                  {.kolona = QStringLiteral("Tr_Naziv"),
                   .natpis = QStringLiteral("Naziv:"),
                   .kontrola = QStringLiteral("txtNaziv"),
                   .parametar = QStringLiteral("@Naziv"),
                   .duzina = 70,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = QStringLiteral("Tr_Oznaka"),
                   .natpis = QStringLiteral("Oznaka:"),
                   .kontrola = QStringLiteral("txtOznaka"),
                   .parametar = QStringLiteral("@Oznaka"),
                   .duzina = 15,
                   .vrsta = VrstaSifarnici::Naziv}},
        .provere = {{QStringLiteral("Tr_Sifra"), QStringLiteral("[ifru niste uneli !")},
                    {QStringLiteral("Tr_Naziv"), QStringLiteral("Naziv niste uneli !")},
                    {QStringLiteral("Tr_Oznaka"), QStringLiteral("Oznaku niste uneli !")}},
        .detalj = {.ime = QStringLiteral("F_Tip_Robe_Det"),
                   .naslov = QStringLiteral(" Tip robe"),
                   .naslovProvere = QStringLiteral("Tip robe"),
                   .naslovSnimanja = QStringLiteral("Tip robe")},
        .izbor = {.ime = QStringLiteral("F_Tip_Robe_Izbor"),
                  .naslov = QStringLiteral("  Izbor tipa robe"),
                  .id = QStringLiteral("Tr_Id"),
                  .naziv = QStringLiteral("Tr_NAZIV"),
                  .dodatno = {QStringLiteral("Tr_Oznaka")},
                  .kolone = {{QStringLiteral("Tr_NAZIV"), QStringLiteral("Naziv"), 250},
                             {QStringLiteral("Tr_Oznaka"), QStringLiteral("Oznaka"), 100}},
                  .pretraga = QStringLiteral("Tr_NAZIV"),
                  .sort = QStringLiteral("Tr_Sifra")},
        .registar = {.ime = QStringLiteral("F_Tip_Robe_List"),
                     .naslov = QStringLiteral("Tipovi roba"),
                     .meni = QStringLiteral("mnuTipRobe"),
                     .natpisMenija = QStringLiteral("Tip robe.."),
                     .kolone = {{QStringLiteral("Tr_Sifra"), QStringLiteral("[ifra"), 80},
                                {QStringLiteral("Tr_Naziv"), QStringLiteral("Naziv"), 300},
                                {QStringLiteral("Tr_Oznaka"), QStringLiteral("Oznaka"), 120}},
                     .filteri = {QStringLiteral("Tr_Naziv")},
                     .tekstovi = {QStringLiteral("Tr_Sifra"), QStringLiteral("Tr_Naziv"),
                                  QStringLiteral("Tr_Oznaka")},
                     .skrivenFilter = QStringLiteral("Tr_Naziv"),
                     .naslovStampe = QStringLiteral("Tipovi robe"),
                     .naslovBrisanja = QStringLiteral("Tipovi roba")},
        .svoje = {QStringLiteral("F_Tip_Robe_Det"), QStringLiteral("F_Tip_Robe_List")},
        .sema = {.generisi = true,
                 .indeksi = {{QStringLiteral("Tipovi_Roba_Sifra"),
                              {QStringLiteral("Tr_Sifra")},
                              true}}},
    };
    return s;
}

// The units have no code column, so there is nothing to propose and no dialog class of their own:
// unlike the other two lists, this one names neither a svoje form nor a napravi factory. Name and
// mark are both checked, with a message for each. The names in detalj, izbor and registar identify
// its three forms, so they must stay distinct from those of the other lists.
const Sifarnik& JediniceMere() {
    static const Sifarnik s{
        .tabela = QStringLiteral("Jedinice_Mere"),
        .kljuc = QStringLiteral("Jm_Id"),
        .parametarKljuca = QStringLiteral("@JmId"),
        .prefiks = QStringLiteral("s_JM"),
        .izvor = QStringLiteral("BUS.Jedinice_Mere"),
        .polja = {{.kolona = QStringLiteral("Jm_Naziv"),
                   .natpis = QStringLiteral("Naziv:"),
                   .kontrola = QStringLiteral("txtNaziv"),
                   .parametar = QStringLiteral("@Naziv"),
                   .duzina = 70,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = QStringLiteral("Jm_Oznaka"),
                   .natpis = QStringLiteral("Oznaka:"),
                   .kontrola = QStringLiteral("txtOznaka"),
                   .parametar = QStringLiteral("@Oznaka"),
                   .duzina = 15}},
        .provere = {{QStringLiteral("Jm_Naziv"), QStringLiteral("Naziv niste uneli !")},
                    {QStringLiteral("Jm_Oznaka"), QStringLiteral("Oznaku niste uneli !")}},
        .detalj = {.ime = QStringLiteral("F_JM_Det"),
                   .naslov = QStringLiteral(" Jedinica mere"),
                   .naslovProvere = QStringLiteral("Jedinice mere"),
                   .naslovSnimanja = QStringLiteral("JM")},
        .izbor = {.ime = QStringLiteral("F_JM_Izbor"),
                  .naslov = QStringLiteral(" Izbor jedinice mere"),
                  .id = QStringLiteral("Jm_Id"),
                  .naziv = QStringLiteral("Jm_NAZIV"),
                  .dodatno = {QStringLiteral("Jm_Oznaka")},
                  .kolone = {{QStringLiteral("JM_NAZIV"), QStringLiteral("Naziv"), 250},
                             {QStringLiteral("Jm_Oznaka"), QStringLiteral("Oznaka"), 100}},
                  .pretraga = QStringLiteral("JM_NAZIV"),
                  .dodaj = QStringLiteral("Dodaj")},
        .registar = {.ime = QStringLiteral("F_JM_Lista"),
                     .naslov = QStringLiteral("Jedinice mere"),
                     .meni = QStringLiteral("mnuJM"),
                     .natpisMenija = QStringLiteral("JM.."),
                     .kolone = {{QStringLiteral("Jm_Naziv"), QStringLiteral("Naziv "), 300},
                                {QStringLiteral("Jm_Oznaka"), QStringLiteral("Oznaka"), 120}},
                     .filteri = {QStringLiteral("JM_NAZIV"), QStringLiteral("JM_OZNAKA")},
                     .tekstovi = {QStringLiteral("Jm_Oznaka")},
                     .skrivenFilter = QStringLiteral("Jm_Naziv"),
                     .naslovStampe = QStringLiteral("Jedinice mere"),
                     .naslovBrisanja = QStringLiteral("Jedinice mere"),
                     .napraviFilter = true},
        .sema = {.generisi = true},
    };
    return s;
}

// The tax rates, shared by all firms: the table, its five procedures, the dialog (F_Porez_Det,
// the rate's own) and the register. Texts are stored as given, an empty one too; the further
// rates and descriptions are not in the dialog.
const Sifarnik& Porezi() {
    // A text field that starts out hidden, with no caption and no control. The further
    // descriptions, such as Por_Opis_O with length 150, are used just like this; the ones meant
    // for the dialog go through vidljivo(). The names are read by QLatin1String, one byte for each
    // character, so they must stay within Latin-1.
    const auto tekst = [](const char* kolona, const char* parametar, int duzina) {
        return sifarnici::Polje{.kolona = QLatin1String(kolona),
                                .parametar = QLatin1String(parametar),
                                .duzina = duzina,
                                .prazanJeNull = false,
                                .skriven = true};
    };
    // A rate field of numeric kind and real type, hidden in the same way. It sets no length:
    // Por_Stopa_O, Por_Stopa_V and Por_Stopa_N stay without one, and Por_Stopa gets its own below.
    const auto stopa = [](const char* kolona, const char* parametar) {
        return sifarnici::Polje{.kolona = QLatin1String(kolona),
                                .parametar = QLatin1String(parametar),
                                .vrsta = VrstaSifarnici::Broj,
                                .tip = sifarnici::Tip::Realan,
                                .skriven = true};
    };
    // Turns a hidden field into one for the dialog. The field comes by value, so only the copy is
    // changed and the rest is kept: tekst("Por_Pozicija", "@Pozicija", 3) comes back with length 3
    // and prazanJeNull still false, now with the caption "Pozicija:" and the control txtPozicija.
    const auto vidljivo = [](sifarnici::Polje p, const char* natpis, const char* kontrola) {
        p.natpis = QLatin1String(natpis);
        p.kontrola = QLatin1String(kontrola);
        p.skriven = false;
        return p;
    };
    sifarnici::Polje sifra = vidljivo(tekst("Por_Sifra", "@Sifra", 2), "[ifra:", "txtSifra");
    // Run when a proposal is asked for, not when the declaration is built. Each call makes a new
    // clsPorez and takes the code from its initial values, so a proposal is not kept from one add
    // to the next.
    sifra.predlog = [] {
        clsPorez p;
        p.PostaviInicijalneVrednosti();
        return p.strSifra;
    };
    sifarnici::Polje stopaPoreza = vidljivo(stopa("Por_Stopa", "@Stopa"), "Stopa:", "txtStopa");
    // The length has to be set here because stopa() gives none.
    stopaPoreza.duzina = 20;
    // The same "0" that F_Porez_Det puts into a box left blank, so an untouched rate and a cleared
    // one end up alike.
    stopaPoreza.predlog = [] { return QStringLiteral("0"); };
    sifarnici::Polje opis = vidljivo(tekst("Por_Opis", "@Opis", 150), "Opis:", "txtOpis");
    // Set after tekst(), which leaves the kind at its default. This is also the one column that
    // F_Porez_List converts for display.
    opis.vrsta = VrstaSifarnici::Naziv;
    // Only the first call uses the fields prepared above; later calls build them again but return
    // the first object. The constructor of F_Porez_Det calls Porezi(), so napravi must stay a
    // factory that runs later: making the dialog while this object is being initialised would
    // enter the same initialisation again. Of the twelve fields six are hidden, and the other six
    // are the register's columns. Por_Stopa stands twice in provere, each time with its own
    // message. The %1 in porukaUUpotrebi is a place for a value and must survive a change of the
    // text.
    static const Sifarnik s{
        .tabela = QStringLiteral("Porezi"),
        .kljuc = QStringLiteral("Por_Id"),
        .parametarKljuca = QStringLiteral("@PorId"),
        .prefiks = QStringLiteral("s_Porezi"),
        .izvor = QStringLiteral("BUS.Porezi"),
        .polja = {sifra,
                  stopaPoreza,
                  stopa("Por_Stopa_O", "@StopaO"),
                  stopa("Por_Stopa_V", "@StopaV"),
                  stopa("Por_Stopa_N", "@StopaN"),
                  opis,
                  tekst("Por_Opis_O", "@OpisO", 150),
                  tekst("Por_Opis_V", "@OpisV", 150),
                  tekst("Por_Opis_N", "@OpisN", 150),
                  {.kolona = QStringLiteral("Por_PDV"),
                   .natpis = QStringLiteral("PDV:"),
                   .kontrola = QStringLiteral("chkPDV"),
                   .parametar = QStringLiteral("@PDV"),
                   .vrsta = VrstaSifarnici::Potvrda,
                   .predlog = [] { return QStringLiteral("1"); }},
                  vidljivo(tekst("Por_Pozicija", "@Pozicija", 3), "Pozicija:", "txtPozicija"),
                  vidljivo(tekst("Por_Fiskalna_Oznaka", "@FiskalnaOznaka", 1),
                           "Fiskalna oznaka:", "txtFiskalnaOznaka")},
        .provere = {{QStringLiteral("Por_Sifra"), QStringLiteral("[ifru niste uneli !")},
                    {QStringLiteral("Por_Stopa"), QStringLiteral("Stopu niste uneli !")},
                    {QStringLiteral("Por_Opis"), QStringLiteral("Opis niste uneli !")},
                    {.kolona = QStringLiteral("Por_Stopa"),
                     .poruka = QStringLiteral("Stopu niste ispravno uneli !"),
                     .ceo = true}},
        .detalj = {.ime = QStringLiteral("F_Porez_Det"),
                   .naslov = QStringLiteral(" Porez"),
                   .naslovProvere = QStringLiteral("Porez"),
                   .naslovSnimanja = QStringLiteral("Porez"),
                   .napravi = [] { return new F_Porez_Det; }},
        .registar = {.ime = QStringLiteral("F_Porez_List"),
                     .naslov = QStringLiteral("Porezi"),
                     .meni = QStringLiteral("mnuPorez"),
                     .natpisMenija = QStringLiteral("Porez.."),
                     .kolone = {{QStringLiteral("Por_Sifra"), QStringLiteral("[ifra"), 700},
                                {QStringLiteral("Por_Opis"), QStringLiteral("Opis"), 3000},
                                {QStringLiteral("Por_Stopa"), QStringLiteral("Stopa"), 800},
                                {QStringLiteral("Por_PDV"), QStringLiteral("PDV"), 600},
                                {QStringLiteral("Por_Pozicija"), QStringLiteral("Pozicija"), 900},
                                {QStringLiteral("Por_Fiskalna_Oznaka"),
                                 QStringLiteral("Fiskalna oznaka"), 1400}},
                     .filteri = {QStringLiteral("Por_Opis")},
                     .tekstovi = {QStringLiteral("Por_Sifra"), QStringLiteral("Por_Pozicija"),
                                  QStringLiteral("Por_Fiskalna_Oznaka")},
                     .nazivi = {QStringLiteral("Por_Opis")},
                     .naslovStampe = QStringLiteral("Porezi"),
                     .naslovBrisanja = QStringLiteral("Porez"),
                     .meniOkvira = true},
        .redosled = QStringLiteral("Por_Sifra, Por_Id"),
        .sema =
            {.generisi = true,
             .indeksi = {{QStringLiteral("Porezi_Sifra"), {QStringLiteral("Por_Sifra")}, true}}},
        .uUpotrebi = {{QStringLiteral("Roba"), QStringLiteral("Por_Id")}},
        .porukaUUpotrebi = QStringLiteral("Porez koriste artikli (%1), ne moze se obrisati."),
        .izmenaBezReda = QStringLiteral("Porez ne postoji."),
        .tihoSnimanje = true,
        .greskaListe =
            [] {
                // The lambda captures nothing, so it stays valid for as long as the static
                // declaration that holds it.
                modOpsti::PrikaziGresku(QStringLiteral("Porez"),
                                        QStringLiteral("Gre{ka pri osve`avanju."));
            },
    };
    return s;
}

}  // namespace zorel::klasifikacija
