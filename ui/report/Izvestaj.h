// The band report engine: a layout declares its page, sections, objects, formulas and totals;
// Izvestaj::slozi lays it out over a RecordSet into a StranicaModel that Crtac draws.
//
// Every position and size is in twips (1/1440 inch) from the section's top left corner inside
// the page margins. Objects and sections are found by name (letter case ignored) so that a run
// can move, resize, re-font, re-text or hide them before it lays out. A name that objekat or
// sekcija does not find is recorded (core/Promasaji.h); a name that only some variants of a
// layout have is asked for through the ...AkoPostoji lookups, which record nothing.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zorel {
class RecordSet;
}

namespace zorel::report {

// The layout's horizontal alignment; the numbers are those of modStampa::PoravnanjeIzGrida.
enum class Poravnanje { Podrazumevano = 0, Levo = 1, Centar = 2, Desno = 3 };
enum class Orijentacija { Uspravno = 1, Polozeno = 2 };

// A4 in twips.
constexpr int kA4Sirina = 11906;
constexpr int kA4Visina = 16838;

struct PodesavanjeStrane {
    Orijentacija orijentacija = Orijentacija::Uspravno;
    int levo = 480, desno = 476, gore = 567, dole = 567;  // margins
    int visina = 0;  // above 0: the paper's height in place of A4's (a sub-layout's one page)
    int sirinaPapira() const {
        return orijentacija == Orijentacija::Polozeno ? kA4Visina : kA4Sirina;
    }
    int visinaPapira() const {
        if (visina > 0) return visina;
        return orijentacija == Orijentacija::Polozeno ? kA4Sirina : kA4Visina;
    }
};

struct Font {
    QString ime = QStringLiteral("Arial");
    double velicina = 10;  // points
    bool podebljan = false;
    bool kurziv = false;
};

// What formulas and conditions read while a section is laid out.
class Kontekst {
  public:
    virtual ~Kontekst() = default;
    // A column of the data, a formula, a total or a special value (see Izvor), by name.
    // A name neither the data nor the layout has reads Null and is recorded (core/Promasaji.h).
    virtual QVariant vrednost(const QString& ime) const = 0;
    // The same for a column only some callers' data has: its absence records nothing.
    virtual QVariant vrednostAkoPostoji(const QString& ime) const = 0;
    // The same for the previous record; Null on the first.
    virtual QVariant prethodna(const QString& ime) const = 0;
    // A column of the data by position (from 0); Null out of range.
    virtual QVariant kolona(int i) const = 0;
    virtual int strana() const = 0;
    virtual int redniBroj() const = 0;  // 1-based number of the current record; 0 when none
};

using Formula = std::function<QVariant(const Kontekst&)>;
using Uslov = std::function<bool(const Kontekst&)>;

// Special sources of fields.
namespace Izvor {
inline const QString Strana = QStringLiteral("@Strana");              // page N
inline const QString UkupnoStrana = QStringLiteral("@UkupnoStrana");  // pages M
inline const QString DatumStampe = QStringLiteral("@DatumStampe");
inline const QString RedniBroj = QStringLiteral("@RedniBroj");
}  // namespace Izvor

enum class VrstaObjekta { Tekst, Polje, Linija, Okvir, Slika, Podizvestaj };

class Izvestaj;
// A sub-layout with its own rows, laid out whole inside the section that holds it (the section
// grows to its height).
struct Podizvestaj;

struct Objekat {
    QString ime;
    VrstaObjekta vrsta = VrstaObjekta::Tekst;
    // A line runs from (levo, vrh) to (levo + sirina, vrh + visina).
    int levo = 0, vrh = 0, sirina = 0, visina = 0;
    Font font;
    Poravnanje poravnanje = Poravnanje::Podrazumevano;
    QString tekst;   // a text object's text; "{N}" and "{M}" stand for page N and pages M
    QString izvor;   // a field's column, formula, total or special source
    QString format;  // numbers: "##,##0.00", "#,##0", "0.000"; dates: "dd.MM.yyyy"
    bool vidljiv = true;
    Uslov uslov;                // shown only when it holds, besides vidljiv
    bool mozeRasti = false;     // texts and fields: wrap and grow downwards
    bool doDnaSekcije = false;  // lines and boxes: reach the bottom of a section that grew
    QColor boja = Qt::black;
    int debljina = 15;                 // lines and boxes
    QString putanja;                   // picture file; a missing file draws nothing
    QImage slika;                      // a picture held in memory, drawn in place of the file
    std::shared_ptr<Podizvestaj> pod;  // sub-layouts
};

enum class Oblast {
    ZaglavljeIzvestaja,
    ZaglavljeStrane,
    ZaglavljeGrupe,
    Detalji,
    PodnozjeGrupe,
    PodnozjeIzvestaja,
    PodnozjeStrane
};

// A section is never split across pages; one taller than the page body is cut at its foot.
struct Sekcija {
    QString ime;
    Oblast oblast = Oblast::Detalji;
    int grupa = -1;  // group headers and footers
    int visina = 0;
    // The height by record, in place of visina (detail sections whose height follows the
    // record's place on the page).
    std::function<int(const Kontekst&)> visinaPo;
    bool vidljiva = true;
    Uslov uslov;
    bool noviListPre = false;
    bool noviListPosle = false;
    std::deque<Objekat> objekti;

    Objekat& tekst(const QString& ime, int levo, int vrh, int sirina, int visina,
                   const QString& tekst, const Font& font = {});
    Objekat& polje(const QString& ime, const QString& izvor, int levo, int vrh, int sirina,
                   int visina, const Font& font = {});
    Objekat& linija(const QString& ime, int x1, int y1, int x2, int y2);
    Objekat& okvir(const QString& ime, int levo, int vrh, int sirina, int visina);
    Objekat& slika(const QString& ime, const QString& putanja, int levo, int vrh, int sirina,
                   int visina);
    // A picture drawn in memory (a chart made off screen), with no file between.
    Objekat& slika(const QString& ime, const QImage& slika, int levo, int vrh, int sirina,
                   int visina);
    // A sub-layout at (levo, vrh), as wide as its own page; it starts without rows.
    Objekat& podizvestaj(const QString& ime, int levo, int vrh, const Izvestaj& izvestaj);
    Objekat* objekat(const QString& ime);
    Objekat* objekatAkoPostoji(const QString& ime);
};

struct Grupa {
    QString ime;
    QString izvor;                 // column or formula whose change starts a new group
    bool zadrziZajedno = false;    // the whole group on one page when it fits on one
    bool ponoviZaglavlje = false;  // its header again on a page that starts inside it
};

enum class Operacija { Suma, Broj, Najmanji, Najveci };
enum class Opseg { Izvestaj, Grupa, Strana };

// A total by name. Shown in a footer it is the total of its scope; in a detail section, a
// running total; in a page header (scope Izvestaj) the carry from earlier pages ("Donos"), in a
// page footer the carry to the next page ("Prenos").
struct Zbir {
    QString ime;
    QString izvor;
    Operacija operacija = Operacija::Suma;
    Opseg opseg = Opseg::Izvestaj;
    int grupa = -1;
    bool zaFormule = false;  // kept even when no visible object shows it
};

class StranicaModel;

class Izvestaj {
  public:
    QString ime;  // the layout's name (the registry's), for the record of missing names
    PodesavanjeStrane strana;
    bool tekstoviUYu = true;  // texts are 7-bit YUSCII (or code page) and become Unicode
    bool poljaUYu = false;    // the same for the values of fields (the data is Unicode)
    // Columns only some callers' data has on purpose: read where they are missing they give
    // nothing, as any, but are not recorded as missing.
    QStringList koloneAkoPostoje;

    Sekcija& dodajSekciju(const QString& ime, Oblast oblast, int visina, int grupa = -1);
    int dodajGrupu(const QString& ime, const QString& izvor);
    Grupa& grupa(int i) { return grupe_[std::size_t(i)]; }
    void formula(const QString& ime, Formula f);
    Zbir& zbir(const QString& ime, const QString& izvor, Operacija op = Operacija::Suma,
               Opseg opseg = Opseg::Izvestaj, int grupa = -1);

    Sekcija* sekcija(const QString& ime);
    Objekat* objekat(const QString& ime);  // in any section
    Sekcija* sekcijaAkoPostoji(const QString& ime);
    Objekat* objekatAkoPostoji(const QString& ime);
    // The rows of the named sub-layout; false when the layout has none of that name.
    bool postaviPodatke(const QString& podizvestaj, const RecordSet& podaci);
    std::deque<Sekcija>& sekcije() { return sekcije_; }
    const std::deque<Sekcija>& sekcije() const { return sekcije_; }
    const std::vector<Grupa>& grupe() const { return grupe_; }
    const std::vector<std::pair<QString, Formula>>& formule() const { return formule_; }
    const std::vector<Zbir>& zbirovi() const { return zbirovi_; }

    // Lays the report out over the data (its rows in their present order; the set's cursor is
    // left alone). Pages are laid out when they are first asked for.
    std::shared_ptr<StranicaModel> slozi(const RecordSet& podaci) const;

  private:
    std::deque<Sekcija> sekcije_;
    std::vector<Grupa> grupe_;
    std::vector<std::pair<QString, Formula>> formule_;
    std::vector<Zbir> zbirovi_;
};

struct Podizvestaj {
    std::shared_ptr<Izvestaj> izvestaj;
    std::shared_ptr<RecordSet> podaci;
};

// "##,##0.00" and the like: grouping when the pattern holds ",", decimals after "." ("0" always,
// "#" only when the number has it: "0.00##" prints 2 to 4); written
// the Serbian way whatever the desktop's settings (1.234,56), as the screens write numbers.
// Without a pattern: the decimals the number has (15 digits in all), no grouping (1234,5).
// Every number on paper is written here; files for devices, banks and offices are not.
QString formatirajBroj(double broj, const QString& format);
// A quantity on paper: with the decimals it has, two at least and four at most.
inline constexpr const char* kFormatKolicine = "##,##0.00##";
// A value as a field shows it.
QString tekstVrednosti(const QVariant& v, const QString& format);

}  // namespace zorel::report
