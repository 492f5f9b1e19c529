/*
 * Builds a selection dialog from a description, OpisSelekcije, and turns what the user entered
 * into a RezultatSelekcije. The constructor makes one Kontrole per described field, and the
 * setters, rezultat and provera then find the controls through that list. Ucitaj runs once on the
 * first show and calls uKontrole so that a derived dialog can fill the controls. Confirming cleans
 * the number boxes, reads the result, checks it, and only then calls izKontrola and accepts. The
 * outcome is left in blnSelektovati.
 */
#include "ui/forma/OkvirSelekcije.h"

#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "ui/Aplikacija.h"
#include "ui/DatumPolje.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

namespace zorel {
namespace {

QPushButton* dugmeSelekcije(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    // Buttons in a dialog are auto-default unless told otherwise, and would take Enter from
    // cmdSelektuj when focused.
    b->setAutoDefault(false);
    return b;
}

QWidget* parSelekcije(QWidget* a, const QString& natpis, QWidget* b) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(new QLabel(natpis));
    l->addWidget(b);
    return w;
}

QLineEdit* poljeTeksta(const char* ime) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(ime));
    return e;
}

QLineEdit* poljeBroja(const char* ime) {
    QLineEdit* e = poljeTeksta(ime);
    unos::SamoBroj(e, true);
    return e;
}

// The whole number in the box, none when it holds anything else or lies outside int.
std::optional<int> ceoBrojSelekcije(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    // An empty box counts as 0, not as a bad number, so cmdSelektuj_Click does not treat it as an
    // error.
    if (t.isEmpty()) return 0;
    const std::optional<qlonglong> n = unos::CeoBroj(t);
    // The value is parsed wider than int and then compared: 3000000000 is a whole number but gives
    // none, instead of wrapping round.
    if (n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max())
        return int(*n);
    return std::nullopt;
}

}  // namespace

void radnjaSelekcije(QWidget* dijalog, const char* clan, const std::function<void()>& radnja) {
    RadnjaKorisnika(dijalog->objectName(), QLatin1String(clan), radnja);
}

// The pair is stored under its first name, so the result is read with datumi("dtpOd").
PoljeSelekcije periodSelekcije(bool dvaReda) {
    PoljeSelekcije p{VrstaSelekcije::Datumi, "dtpOd", "dtpDo", QStringLiteral("Od dana:"),
                     QStringLiteral("Do:")};
    p.dvaReda = dvaReda;
    return p;
}

// With an empty klik the button falls back to VezaPolje's own izaberiIliObrisi.
PoljeSelekcije vezaSelekcije(const char* ime, const char* dugme, const QString& natpis,
                             VezaPolje::Izbor izbor, std::function<void(VezaPolje*)> klik) {
    PoljeSelekcije p{VrstaSelekcije::Veza, ime, dugme, natpis};
    p.izbor = std::move(izbor);
    p.klik = std::move(klik);
    return p;
}

PoljeSelekcije trojnaSelekcije(const char* ime, const char* da, const char* ne, const char* nebitno,
                               const QString& naslov) {
    PoljeSelekcije p{VrstaSelekcije::Opcije, ime, nullptr, naslov};
    p.opcije = {{da, QStringLiteral("Da"), 1},
                {ne, QStringLiteral("Ne"), 0},
                {nebitno, QStringLiteral("Nebitno"), 2}};
    // podrazumevano is an option's value while inace is a position in opcije. Here both are 2 and
    // lead to "Nebitno", the third option.
    p.podrazumevano = 2;
    p.inace = 2;
    // A remembered field keeps its choice when "sve" resets the others.
    p.zapamceno = true;
    return p;
}

OpisSelekcije kratkaSelekcija(const char* ime, std::vector<PoljeSelekcije> polja) {
    OpisSelekcije o{ime};
    o.polja = std::move(polja);
    o.natpisIzlaza = QString::fromUtf8("Izađi");
    o.podesiIzgled = false;
    o.podesiFormu = OpisSelekcije::Podesavanje::Uvek;
    return o;
}

// The readers below all go through this. An unknown name or a position past the stored list gives
// an invalid QVariant, which they turn into 0, false, an empty text or an invalid date or time.
// Reading naziv of a field that stored one value therefore gives an empty text.
QVariant RezultatSelekcije::deo(const char* ime, int i) const {
    const auto it = vrednosti.find(QLatin1String(ime));
    return it != vrednosti.end() && i < it->second.size() ? it->second.at(i) : QVariant();
}
RezultatSelekcije::Raspon RezultatSelekcije::datumi(const char* ime) const {
    return {deo(ime, 0).toDateTime(), deo(ime, 1).toDateTime()};
}
int RezultatSelekcije::id(const char* ime) const { return deo(ime, 0).toInt(); }
QString RezultatSelekcije::naziv(const char* ime) const { return deo(ime, 1).toString(); }
QString RezultatSelekcije::oznaka(const char* ime) const { return deo(ime, 2).toString(); }
int RezultatSelekcije::opcija(const char* ime) const { return deo(ime, 0).toInt(); }
bool RezultatSelekcije::potvrda(const char* ime) const { return deo(ime, 0).toBool(); }
RezultatSelekcije::Brojevi RezultatSelekcije::brojevi(const char* ime) const {
    return {deo(ime, 0).toInt(), deo(ime, 1).toInt()};
}
QString RezultatSelekcije::tekst(const char* ime) const { return deo(ime, 0).toString(); }
QTime RezultatSelekcije::vreme(const char* ime) const { return deo(ime, 0).toTime(); }

// The description is moved into opis_ first, because the controls keep pointers to its fields.
OkvirSelekcije::OkvirSelekcije(OpisSelekcije opis, QWidget* parent)
    : QDialog(parent), opis_(std::move(opis)) {
    setObjectName(QLatin1String(opis_.ime));
    setWindowTitle(opis_.naslov);
    auto* spolja = new QVBoxLayout(this);
    QBoxLayout* l = spolja;
    if (opis_.okvir) {
        auto* okvir = new QGroupBox;
        okvir->setObjectName(QLatin1String(opis_.okvir));
        spolja->addWidget(okvir);
        l = new QVBoxLayout(okvir);
    }
    QWidget* redovi = nullptr;
    std::unique_ptr<RedoviForme> r;
    // Neighbouring row fields share one RedoviForme. An option group ends it, and the next row
    // field opens a new one, so the dialog keeps the declared order: two dates, a group and a text
    // give rows, box, rows.
    const auto zavrsiRedove = [&] {
        if (r) r->zavrsi();
        r.reset();
    };
    kontrole_.reserve(opis_.polja.size());
    for (const PoljeSelekcije& p : opis_.polja) {
        // Points into opis_.polja, so that vector must not be changed or resized while the dialog
        // lives.
        Kontrole k{&p};
        if (p.vrsta == VrstaSelekcije::Opcije) {
            zavrsiRedove();
            auto* g = new QGroupBox(p.natpis);
            if (p.ime2) g->setObjectName(QLatin1String(p.ime2));
            auto* gl = new QHBoxLayout(g);
            auto* grupa = new QButtonGroup(g);
            for (size_t i = 0; i < p.opcije.size(); ++i) {
                const OpcijaSelekcije& o = p.opcije[i];
                auto* b = new QRadioButton(o.natpis);
                b->setObjectName(QLatin1String(o.ime ? o.ime : p.ime));
                // Options without a name of their own share the field's name and are told apart by
                // this position.
                if (!o.ime) b->setProperty("Index", int(i));
                gl->addWidget(b);
                // postaviOpciju later reaches the group through its first button to clear the
                // choice.
                grupa->addButton(b);
                k.opcije.push_back(b);
            }
            l->addWidget(g);
            kontrole_.push_back(k);
            continue;
        }
        if (!r) {
            redovi = new QWidget;
            l->addWidget(redovi);
            r = std::make_unique<RedoviForme>(redovi);
        }
        switch (p.vrsta) {
            case VrstaSelekcije::Datumi:
                k.od = new DatumPolje(QLatin1String(p.ime), opis_.bezDatuma);
                k.do_ = new DatumPolje(QLatin1String(p.ime2), opis_.bezDatuma);
                if (p.dvaReda) {
                    r->red(p.natpis, k.od);
                    r->red(p.natpis2, k.do_);
                } else {
                    r->red(p.natpis, parSelekcije(k.od, p.natpis2, k.do_));
                }
                break;
            case VrstaSelekcije::Veza: {
                k.veza = new VezaPolje(p.ime, p.ime2, p.izbor);
                VezaPolje* v = k.veza;
                // The handler is copied into the connection, and v as its context ends the
                // connection together with the control.
                if (p.klik)
                    connect(v->dugme(), &QPushButton::clicked, v, [v, f = p.klik] { f(v); });
                else
                    connect(v->dugme(), &QPushButton::clicked, v, &VezaPolje::izaberiIliObrisi);
                r->red(p.natpis, v);
                break;
            }
            case VrstaSelekcije::Potvrda:
                k.potvrda = new QCheckBox;
                k.potvrda->setObjectName(QLatin1String(p.ime));
                r->red(p.natpis, k.potvrda);
                break;
            case VrstaSelekcije::Brojevi:
                k.tekstOd = poljeBroja(p.ime);
                k.tekstDo = poljeBroja(p.ime2);
                r->red(p.natpis, parSelekcije(k.tekstOd, p.natpis2, k.tekstDo));
                break;
            case VrstaSelekcije::Tekst:
                k.tekstOd = poljeTeksta(p.ime);
                r->red(p.natpis, k.tekstOd);
                break;
            case VrstaSelekcije::TekstVeza: {
                k.tekstOd = poljeTeksta(p.ime);
                // Not typed into, because the name shown belongs to the id kept in the box's Tag
                // property; postaviVezu sets the two together.
                k.tekstOd->setReadOnly(true);
                // No click is connected here: the button is handed out by dugme() for the dialog's
                // user to connect.
                k.dugme = dugmeSelekcije(p.ime2, QStringLiteral("..."));
                auto* w = new QWidget;
                auto* hl = new QHBoxLayout(w);
                hl->setContentsMargins(0, 0, 0, 0);
                hl->addWidget(k.tekstOd);
                hl->addWidget(k.dugme);
                r->red(p.natpis, w);
                break;
            }
            case VrstaSelekcije::Lista:
                k.lista = new QComboBox;
                k.lista->setObjectName(QLatin1String(p.ime));
                k.lista->addItems(p.stavke);
                r->red(p.natpis, k.lista);
                break;
            case VrstaSelekcije::Vreme:
                k.vreme = new QTimeEdit;
                k.vreme->setObjectName(QLatin1String(p.ime));
                k.vreme->setDisplayFormat(QStringLiteral("HH:mm:ss"));
                r->red(p.natpis, k.vreme);
                break;
            // Option groups were dealt with before the switch and do not get here.
            case VrstaSelekcije::Opcije:
                break;
        }
        kontrole_.push_back(k);
    }
    zavrsiRedove();

    QPushButton* cmdSelektuj = dugmeSelekcije("cmdSelektuj", QStringLiteral("Selektuj"));
    // Enter in the dialog confirms the selection.
    cmdSelektuj->setDefault(true);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdSelektuj);
    connect(cmdSelektuj, &QPushButton::clicked, this, &OkvirSelekcije::cmdSelektuj_Click);
    if (opis_.osveziSve) {
        QPushButton* cmdSve = dugmeSelekcije("cmdSve", opis_.natpisSve);
        dugmad->addWidget(cmdSve);
        connect(cmdSve, &QPushButton::clicked, this, &OkvirSelekcije::cmdSve_Click);
    }
    QPushButton* izlaz = dugmeSelekcije(opis_.imeIzlaza, opis_.natpisIzlaza);
    dugmad->addWidget(izlaz);
    connect(izlaz, &QPushButton::clicked, this, &OkvirSelekcije::cmdIzlaz_Click);
    if (opis_.okvirDugmadi) {
        auto* okvir = new QGroupBox;
        okvir->setObjectName(QLatin1String(opis_.okvirDugmadi));
        okvir->setLayout(dugmad);
        spolja->addWidget(okvir);
    } else {
        spolja->addLayout(dugmad);
    }
    // Comes last because it writes to the controls made above. With true, remembered fields get
    // their starting value too.
    podrazumevane(true);
}

// Compares the exact first name and returns the first match; a second name such as "dtpDo" finds
// nothing unless a field is declared with it as its first. The setters do nothing when the result
// is null.
OkvirSelekcije::Kontrole* OkvirSelekcije::nadji(const char* ime) const {
    for (Kontrole& k : kontrole_)
        if (qstrcmp(k.polje->ime, ime) == 0) return &k;
    return nullptr;
}

VezaPolje* OkvirSelekcije::veza(const char* ime) const {
    const Kontrole* k = nadji(ime);
    return k ? k->veza : nullptr;
}

// Serves both kinds of reference field, and gives null for a field without a button.
QPushButton* OkvirSelekcije::dugme(const char* ime) const {
    const Kontrole* k = nadji(ime);
    if (!k) return nullptr;
    return k->veza ? k->veza->dugme() : k->dugme;
}

// Puts the fields back to their defaults; with false, those marked zapamceno are left as the user
// set them.
void OkvirSelekcije::podrazumevane(bool i_zapamcene) {
    for (Kontrole& k : kontrole_) {
        const PoljeSelekcije& p = *k.polje;
        if (p.zapamceno && !i_zapamcene) continue;
        switch (p.vrsta) {
            case VrstaSelekcije::Datumi:
                k.od->postavi(QDateTime());
                k.do_->postavi(QDateTime());
                break;
            case VrstaSelekcije::Veza:
                k.veza->obrisi();
                break;
            case VrstaSelekcije::Opcije:
                postaviOpciju(p.ime, p.podrazumevano);
                break;
            case VrstaSelekcije::Potvrda:
                k.potvrda->setChecked(p.podrazumevano != 0);
                break;
            case VrstaSelekcije::Brojevi:
                k.tekstOd->clear();
                k.tekstDo->clear();
                break;
            case VrstaSelekcije::Tekst:
                k.tekstOd->setText(p.podrazumevaniTekst);
                break;
            case VrstaSelekcije::TekstVeza:
                postaviVezu(p.ime, QVariant(), QString());
                break;
            case VrstaSelekcije::Lista:
                // An empty list has no first item, so its choice is set to none.
                k.lista->setCurrentIndex(k.lista->count() > 0 ? 0 : -1);
                break;
            case VrstaSelekcije::Vreme:
                k.vreme->setTime(QTime(0, 0));
                break;
        }
    }
}

void OkvirSelekcije::postaviDatume(const char* ime, const QDateTime& od, const QDateTime& do_) {
    if (Kontrole* k = nadji(ime); k && k->od) {
        k->od->postavi(od);
        k->do_->postavi(do_);
    }
}

void OkvirSelekcije::postaviVezu(const char* ime, const QVariant& id, const QString& naziv) {
    Kontrole* k = nadji(ime);
    if (!k) return;
    if (k->veza) return k->veza->postavi(id, naziv);
    if (k->polje->vrsta != VrstaSelekcije::TekstVeza) return;
    // As a reference label: a Null or invalid id, or one of 0 or below, clears the box.
    bool broj = false;
    // An id of 12 puts "12" in Tag and shows naziv. An id of 0 or a text such as "abc" empties
    // both, so the name never stays without its id.
    const int n = id.toInt(&broj);
    const bool ima = !id.isNull() && broj && n > 0;
    k->tekstOd->setProperty("Tag", ima ? QString::number(n) : QString());
    k->tekstOd->setText(ima ? naziv : QString());
}

// For references known by a text mark instead of a number: the mark goes into the label's Tag,
// where rezultat reads it as oznaka. An empty mark also empties the shown name.
void OkvirSelekcije::postaviOznaku(const char* ime, const QString& oznaka, const QString& naziv) {
    if (VezaPolje* v = veza(ime)) {
        v->natpis()->setText(oznaka.isEmpty() ? QString() : naziv);
        v->natpis()->setProperty("Tag", oznaka);
    }
}

void OkvirSelekcije::postaviOpciju(const char* ime, int vrednost) {
    Kontrole* k = nadji(ime);
    if (!k || k->opcije.empty()) return;
    // Kept even when no option has this value, since rezultat returns it while no button is
    // checked.
    k->poslednja = vrednost;
    const std::vector<OpcijaSelekcije>& o = k->polje->opcije;
    int i = 0;
    while (i < int(o.size()) && o[i].vrednost != vrednost) ++i;
    // inace is a position, not a value. With options 1, 0, 2 and value 7, an inace of 2 checks the
    // third button and the result is 2; an inace of -1 checks none and the result is 7.
    if (i == int(o.size())) i = k->polje->inace;
    if (i >= 0 && i < int(o.size())) return k->opcije[i]->setChecked(true);
    // None selected: the group lets go of its choice only while it is not exclusive.
    QButtonGroup* g = k->opcije.front()->group();
    if (g) g->setExclusive(false);
    for (QRadioButton* b : k->opcije) b->setChecked(false);
    if (g) g->setExclusive(true);
}

void OkvirSelekcije::postaviPotvrdu(const char* ime, bool da) {
    if (Kontrole* k = nadji(ime); k && k->potvrda) k->potvrda->setChecked(da);
}

void OkvirSelekcije::postaviBrojeve(const char* ime, int od, int do_) {
    // Of the fields with text boxes, only a number pair has tekstDo, so testing it keeps the other
    // kinds out.
    if (Kontrole* k = nadji(ime); k && k->tekstDo) {
        k->tekstOd->setText(QString::number(od));
        k->tekstDo->setText(QString::number(do_));
    }
}

void OkvirSelekcije::postaviTekst(const char* ime, const QString& t) {
    // Changes the text alone; the Tag of a TekstVeza field stays as it was.
    if (Kontrole* k = nadji(ime); k && k->tekstOd) k->tekstOd->setText(t);
}

void OkvirSelekcije::postaviVreme(const char* ime, const QTime& t) {
    // QTimeEdit ignores an invalid time and would keep the old one, so midnight is set in its
    // place.
    if (Kontrole* k = nadji(ime); k && k->vreme) k->vreme->setTime(t.isValid() ? t : QTime(0, 0));
}

void OkvirSelekcije::postaviListu(const char* ime, const QStringList& stavke,
                                  const QString& tekuca) {
    Kontrole* k = nadji(ime);
    if (!k || !k->lista) return;
    k->lista->clear();
    k->lista->addItems(stavke);
    // A tekuca that is not among the items gives -1, which is raised to 0, the first item. With no
    // items the box stays without a choice.
    k->lista->setCurrentIndex(std::max(0, int(stavke.indexOf(tekuca))));
}

// The order of values within each list is what the RezultatSelekcije readers count on: for a
// reference id, name, mark; for a pair first, second. A change here needs the same change there.
RezultatSelekcije OkvirSelekcije::rezultat() const {
    RezultatSelekcije r;
    for (const Kontrole& k : kontrole_) {
        QVariantList v;
        switch (k.polje->vrsta) {
            case VrstaSelekcije::Datumi:
                v = {k.od->vrednost(), k.do_->vrednost()};
                break;
            case VrstaSelekcije::Veza:
                v = {k.veza->id(), k.veza->natpis()->text(),
                     k.veza->natpis()->property("Tag").toString()};
                break;
            case VrstaSelekcije::Opcije: {
                // Starts from the last value set by code, and a checked button replaces it.
                int vr = k.poslednja;
                for (size_t i = 0; i < k.opcije.size(); ++i)
                    if (k.opcije[i]->isChecked()) vr = k.polje->opcije[i].vrednost;
                v = {vr};
                break;
            }
            case VrstaSelekcije::Potvrda:
                v = {k.potvrda->isChecked()};
                break;
            case VrstaSelekcije::Brojevi:
                // Anything that is not a whole number in range reads as 0 here, the same as an
                // empty box.
                v = {ceoBrojSelekcije(k.tekstOd).value_or(0),
                     ceoBrojSelekcije(k.tekstDo).value_or(0)};
                break;
            case VrstaSelekcije::Tekst:
                v = {k.tekstOd->text()};
                break;
            case VrstaSelekcije::TekstVeza: {
                const QString tag = k.tekstOd->property("Tag").toString();
                // The id and the mark both come from Tag; an empty Tag gives an id of 0.
                v = {tag.toInt(), k.tekstOd->text(), tag};
                break;
            }
            case VrstaSelekcije::Lista:
                v = {k.lista->currentText(), k.lista->currentIndex()};
                break;
            case VrstaSelekcije::Vreme:
                v = {k.vreme->time()};
                break;
        }
        r.vrednosti[QLatin1String(k.polje->ime)] = v;
    }
    return r;
}

// Returns the message of the first required field left empty, in declared order, or an empty text
// when the selection may go on. The dialog's own pravilo is asked only after the required fields
// pass, so it can count on them being filled.
QString OkvirSelekcije::provera(const RezultatSelekcije& r) const {
    for (const Kontrole& k : kontrole_) {
        const PoljeSelekcije& p = *k.polje;
        if (p.obavezno.isEmpty()) continue;
        bool prazno = false;
        switch (p.vrsta) {
            case VrstaSelekcije::Datumi:
                prazno = !r.datumi(p.ime).od.isValid() || !r.datumi(p.ime).do_.isValid();
                break;
            case VrstaSelekcije::Veza:
            case VrstaSelekcije::TekstVeza:
                // A mark of "0" also means that nothing is chosen.
                prazno = r.oznaka(p.ime).trimmed().isEmpty() || r.oznaka(p.ime) == u"0";
                break;
            case VrstaSelekcije::Tekst:
            case VrstaSelekcije::Lista:
                prazno = r.tekst(p.ime).trimmed().isEmpty();
                break;
            case VrstaSelekcije::Opcije:
                // Asks the buttons and not the result, because the result carries the last set
                // value even when none is checked.
                prazno = std::none_of(k.opcije.begin(), k.opcije.end(),
                                      [](QRadioButton* b) { return b->isChecked(); });
                break;
            case VrstaSelekcije::Potvrda:
                prazno = !r.potvrda(p.ime);
                break;
            case VrstaSelekcije::Brojevi:
                // Looks at the box itself, since an empty box and a typed 0 both read as 0 in the
                // result. The second box may stay empty.
                prazno = k.tekstOd->text().trimmed().isEmpty();
                break;
            // A time box holds a time at any moment, so a required one cannot be empty.
            case VrstaSelekcije::Vreme:
                break;
        }
        if (prazno) return p.obavezno;
    }
    return pravilo(r);
}

// Loading comes before the window is shown, so uKontrole has filled the controls by the time the
// user sees them.
void OkvirSelekcije::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void OkvirSelekcije::Ucitaj() {
    if (ucitan_) return;
    // Set before the work, so uKontrole and the layout run once per dialog and later shows keep
    // what the user entered.
    ucitan_ = true;
    if (opis_.podesiIzgled) modForm::PodesiIzgled(this, true);
    uKontrole();
    // Follows uKontrole, so the dialog starts as not confirmed whatever that call did to the flag.
    blnSelektovati = false;
    using P = OpisSelekcije::Podesavanje;
    // The session flag is read after uKontrole, so a cancel recorded there is taken into account.
    if (opis_.podesiFormu == P::Uvek ||
        (opis_.podesiFormu == P::AkoNijeOdustao && !sesija().blnOdustao))
        modForm::PodesiFormu(this, false);
}

void OkvirSelekcije::cmdSelektuj_Click() {
    // A number box holding anything but a whole number is emptied.
    for (Kontrole& k : kontrole_)
        if (k.polje->vrsta == VrstaSelekcije::Brojevi)
            for (QLineEdit* e : {k.tekstOd, k.tekstDo})
                if (!ceoBrojSelekcije(e)) e->clear();
    const RezultatSelekcije r = rezultat();
    const QString poruka = provera(r);
    if (!poruka.isEmpty()) {
        modOpsti::PrikaziPoruku(2, 2, opis_.naslovPoruke, poruka);
        // The dialog stays open with its entries so that the user can complete them.
        return;
    }
    // Set before izKontrola and accept, so code run by either already finds the selection
    // confirmed.
    blnSelektovati = true;
    izKontrola(r);
    accept();
}

void OkvirSelekcije::cmdSve_Click() { sve(); }

// Resets what is not remembered, then, if the description says so, confirms by the same path as
// the button; required fields and pravilo still apply and can keep the dialog open.
void OkvirSelekcije::sve() {
    podrazumevane(false);
    if (opis_.sveSelektuje) cmdSelektuj_Click();
}

void OkvirSelekcije::cmdIzlaz_Click() {
    // The dialog's own cancel step runs first, while the window is still open; the flag is cleared
    // after it, so the dialog closes as not confirmed.
    odustani();
    blnSelektovati = false;
    reject();
}

}  // namespace zorel
