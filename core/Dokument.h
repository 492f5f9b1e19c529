// Dokument: a document declared once. Its header and its lines are each a table of fields: the
// column, the procedure's parameter, how it is stored, the record's member (the record kit of
// core/Zapis.h), and what the screens take of it: the caption and width of its register or lines
// grid column, the dialog's control, the chooser of a reference, the message when it is left
// empty. From those rows the class loads and saves its records, the add and change procedures
// write their columns (registrujUpis), the dialog binds its controls (ui/forma/PoveziKontrole.h)
// and the register shows its columns (ui/forma/DokumentKolone.h). Every declared document is
// listed (prijavi, through its descriptor in stock/dokumenti/OpisDokumenta.h), and one test
// checks that its schema, class, dialog and register agree.
//
//   constexpr dokument::Polje<StavkaIspravke> kPoljaStavke[] = {
//       {.parametar = "RobId", .kolona = "Rob_Id", .vrsta = Vrsta::Id, .clan = &S::robId},
//       {.parametar = "KolUl", .kolona = "Sispr_Kol_Ul", .vrsta = Vrsta::Broj,
//        .clan = &S::kolUl, .naslov = "Koli~ina ulaza", .sirinaKolone = 1200},
//       {.kolona = "Rob_NAZIV", .vrsta = Vrsta::Tekst, .clan = &S::robNaziv,
//        .mesto = Mesto::Prikaz, .naslov = "Roba", .sirinaKolone = 3000},
//   };
#pragma once
#include "core/Zapis.h"
#include "data/Sql.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace zorel {
class PozivProcedure;
}

namespace zorel::dokument {

// Where a field's value comes from and goes.
enum class Mesto {
    Upis,    // a column the add and the change procedures write
    Dodaj,   // a column only the add procedure writes (the source document, the firm)
    Izmeni,  // a column only the change procedure writes (a total the header keeps)
    Tabela,  // a column only the document's own steps write (the key, the posted flag, totals)
    Prikaz,  // what the view and list procedures give beside the table's columns: shown only
    Lista,   // what only the register's list gives: a column shown there, not loaded (no member)
    Ekran,   // what a screen computes of its own for its grid (a line's VAT): neither stored
             // nor given by the view
};

// How the procedures store a text with nothing in it: as the record gives it (a null text as
// Null), always as a text (a null one as empty), or as Null (an empty one too).
enum class Prazan { Kako, Tekst, Null };

// How a text box shows a text: as stored, or converted for display and back on save, or
// converted for display and saved as typed (SamoPrikaz).
enum class Prikaz { Kako, Unicode, SamoPrikaz };

// How a grid column aligns its cells: numbers right and the rest left, or as named.
enum class Poravnanje { Opste, Levo, Desno, Centar };

template <class Z>
struct Polje {
    using Zapis = Z;
    const char* parametar = nullptr;  // without the '@'; nullptr: no procedure parameter
    const char* kolona = nullptr;
    zapis::Vrsta vrsta = zapis::Vrsta::Tekst;
    int sirina = 0;  // texts: the column's width
    zapis::Clan<Z> clan;
    Mesto mesto = Mesto::Upis;
    Prazan prazan = Prazan::Kako;
    const char* naslov = nullptr;  // its register or lines-grid column (7-bit code); none: hidden
    int sirinaKolone = 1200;       // twips
    const char* format = nullptr;  // the column's display format
    Poravnanje poravnanje = Poravnanje::Opste;
    const char* kontrola = nullptr;  // the dialog's control (object name); none: not on it
    Prikaz prikaz = Prikaz::Kako;
    const char* naziv = nullptr;     // a reference: the row's column of the name it shows
    const char* izbor = nullptr;     // a reference: its chooser (a form by name)
    const char* obavezno = nullptr;  // the message when it is left empty
    int nulaId = 0;                  // an id: what its member reads for Null
    // A reference whose record keeps the name it shows: that member (else the row's `naziv`).
    QString Z::*nazivClan = nullptr;
    bool vreme = false;  // a date: a time of day, kept on the zero date
    // A number in the dialog's text box: how its text reads (none: as typed numbers are, a
    // text that is none refused), its mask there (none: as many digits as it has), and whether
    // a zero shows the box empty.
    double (*uBroj)(const QString&) = nullptr;
    const char* formatKontrole = nullptr;
    bool praznaNula = false;
    // A reference: an id of 0 shown as chosen (its "Tag" "0"), as a row without one is shown.
    bool nulaIzabrana = false;
    // A number shown in its text box as this gives it (none: through the mask, as above).
    QString (*uTekst)(double) = nullptr;
    // A reference sharing its selection label with one of another kind (a legal or a natural
    // person): the mark its id follows in the label's "Tag" ("PL12"); another mark reads as 0.
    const char* oznakaTaga = nullptr;
};

// A field as the listing, the procedures and the screens read it, without its record.
struct OpisPolja {
    QString parametar, kolona;
    zapis::Vrsta vrsta = zapis::Vrsta::Tekst;
    int sirina = 0;
    bool ceo = false;  // a whole-number member
    Mesto mesto = Mesto::Upis;
    Prazan prazan = Prazan::Kako;
    QString naslov;
    int sirinaKolone = 0;
    QString format;
    Poravnanje poravnanje = Poravnanje::Opste;
    QString kontrola;
    Prikaz prikaz = Prikaz::Kako;
    QString naziv, izbor, obavezno;
    bool vreme = false;
};

template <class Z>
OpisPolja opisPolja(const Polje<Z>& p) {
    const auto t = [](const char* c) { return c ? QString::fromLatin1(c) : QString(); };
    return {t(p.parametar),
            t(p.kolona),
            p.vrsta,
            p.sirina,
            std::holds_alternative<int Z::*>(p.clan),
            p.mesto,
            p.prazan,
            t(p.naslov),
            p.sirinaKolone,
            t(p.format),
            p.poravnanje,
            t(p.kontrola),
            p.prikaz,
            t(p.naziv),
            t(p.izbor),
            t(p.obavezno),
            p.vreme};
}

template <class Z>
std::vector<OpisPolja> opisi(std::span<const Polje<Z>> polja) {
    std::vector<OpisPolja> v;
    v.reserve(polja.size());
    for (const Polje<Z>& p : polja) v.push_back(opisPolja(p));
    return v;
}

// Whether the add (dodaj) or the change procedure writes a field of that place.
constexpr bool pise(Mesto m, bool dodaj) {
    return m == Mesto::Upis || m == (dodaj ? Mesto::Dodaj : Mesto::Izmeni);
}

// The parameters the add (dodaj) or the change procedure takes of the record: the Upis fields,
// on adding the Dodaj fields too, on changing the Izmeni fields.
template <class Z>
ListaParametara parametri(const Z& z, std::span<const Polje<Z>> polja, bool dodaj) {
    ListaParametara l;
    for (const Polje<Z>& p : polja)
        if (p.parametar && pise(p.mesto, dodaj)) l << zapis::parametar(z, p, zapis::Secenje::Ne);
    return l;
}

// The change procedure's parameters: the key first (the activity log takes the first parameter
// as the changed row's id), then the Upis fields.
template <class Z>
ListaParametara parametriIzmene(const Z& z, std::span<const Polje<Z>> polja, Parametar kljuc) {
    return ListaParametara{std::move(kljuc)} << parametri(z, polja, false);
}

// A table of the document: its name, key column and the key's procedure parameter; whether its
// rows are written by its add, change and delete procedures (else the class writes them itself,
// its columns bound by `vezivanja`).
struct Tabela {
    QString ime, kljuc, parametarKljuca;
    bool procedure = true;
};

// One field's value bound from the record as the procedures store it (a text as its Prazan
// says, an id of 0 or less and an empty date as Null, a truth value as -1 / 0).
template <class Z>
QVariant vezivanje(const Z& z, const Polje<Z>& p) {
    QVariant x = zapis::vrednost(z, p);
    switch (p.vrsta) {
        case zapis::Vrsta::Tekst:
            if (p.prazan == Prazan::Null && x.toString().isEmpty()) x = QVariant();
            if (p.prazan == Prazan::Tekst && x.toString().isNull()) x = QString(QLatin1String(""));
            break;
        case zapis::Vrsta::Id:
            if (x.toInt() <= 0) x = QVariant();
            break;
        case zapis::Vrsta::Datum:
            if (p.vreme) break;
            if (!x.toDateTime().isValid() || x.toDateTime().date() <= QDate(1899, 12, 30))
                x = QVariant();
            break;
        case zapis::Vrsta::Logicki:
            x = x.toBool() ? -1 : 0;
            break;
        case zapis::Vrsta::Broj:
            break;
    }
    return x;
}

// The columns the add (dodaj) or the change writes, bound from the record as the procedures
// store them (vezivanje), for a class that writes its table itself.
template <class Z>
Sql::Vezivanja vezivanja(const Z& z, std::span<const Polje<Z>> polja, bool dodaj) {
    Sql::Vezivanja v;
    for (const Polje<Z>& p : polja)
        if (p.parametar && pise(p.mesto, dodaj))
            v.push_back({QLatin1String(p.kolona), vezivanje(z, p)});
    return v;
}

// The document: its code, its screens by name, its header and lines.
struct Opis {
    QString kod;       // "ISPR"
    QString dijalog;   // the header's dialog
    QString registar;  // the register
    Tabela zaglavlje;
    std::vector<OpisPolja> polja;
    Tabela stavke;  // none: a document without lines
    std::vector<OpisPolja> poljaStavki;
    QString dijalogStavke;  // the lines' entry dialog; none: they are entered in the grid
};

// Lists a document; a code declared twice is refused (DvostrukaRegistracija).
void prijavi(Opis o);
void odjavi(const QString& kod);
const Opis* nadji(const QString& kod);
std::vector<const Opis*> prijavljeni();

// A column the add procedure sets from SQL of its own (a code looked up, the firm), its
// parameters bound as `parametri` say.
struct Dodatna {
    QString kolona, izraz;
    std::vector<OpisPolja> parametri;
};

// Kom_Id of the active firm, from the add procedure's "@KomId".
Dodatna firmaDokumenta();

// What an add procedure writes after its row, in the same call (the rows made with it), given the
// new key.
using PosleDodavanja = std::function<void(PozivProcedure& p, const QVariant& id)>;

// The add procedure `ime` of a table: INSERT of its Upis and Dodaj fields and `dodatne`, then
// `posle`, returning the new key as its output; the change procedure: UPDATE of its Upis fields by
// the key's parameter, the rows changed as its output (its Izmeni fields too). Texts are cut to
// their width and stored empty as their field's Prazan says, ids of 0 and empty dates stored as
// Null, truth values as -1 / 0.
void registrujDodaj(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja,
                    std::vector<Dodatna> dodatne = {}, PosleDodavanja posle = {});
void registrujIzmeni(const QString& ime, const Tabela& t, std::span<const OpisPolja> polja);

// The fields of one place.
std::vector<OpisPolja> uMestu(std::span<const OpisPolja> polja, std::initializer_list<Mesto> m);

}  // namespace zorel::dokument
