/*
 * Builds the description of a report and turns single values into the text a field shows. The
 * methods of Sekcija and Izvestaj append objects, sections, groups, formulas and totals and return
 * a reference or index through which the caller sets the rest. Lookups by name then let a run
 * adjust the layout, and slozi hands it with the data to a new StranicaModel. A miss in objekat or
 * sekcija is recorded and still returns null, so callers must check the pointer.
 */
#include "ui/report/Izvestaj.h"

#include "core/Promasaji.h"
#include "core/Zaokruzi.h"
#include "data/Formatiranje.h"
#include "data/RecordSet.h"
#include "ui/report/StranicaModel.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace zorel::report {

namespace {
// Returns the first element whose ime matches, ignoring letter case, or null. The cast gives the
// null the same pointer type as &x, without which the auto* return type could not be deduced.
template <class C>
auto* poImenu(C& kontejner, const QString& ime) {
    for (auto& x : kontejner)
        if (x.ime.compare(ime, Qt::CaseInsensitive) == 0) return &x;
    return static_cast<std::remove_reference_t<decltype(*kontejner.begin())>*>(nullptr);
}
}  // namespace

// objekti is a deque, so the returned reference stays valid while more objects are added. The
// caller uses it for what has no parameter here, such as poravnanje or format.
Objekat& Sekcija::tekst(const QString& ime, int levo, int vrh, int sirina, int visina,
                        const QString& tekst, const Font& font) {
    Objekat& o = objekti.emplace_back();
    o.ime = ime;
    o.vrsta = VrstaObjekta::Tekst;
    o.levo = levo;
    o.vrh = vrh;
    o.sirina = sirina;
    o.visina = visina;
    o.tekst = tekst;
    o.font = font;
    return o;
}

// A field is a text object with an empty text, turned into a Polje that takes its content from
// izvor.
Objekat& Sekcija::polje(const QString& ime, const QString& izvor, int levo, int vrh, int sirina,
                        int visina, const Font& font) {
    Objekat& o = this->tekst(ime, levo, vrh, sirina, visina, QString(), font);
    o.vrsta = VrstaObjekta::Polje;
    o.izvor = izvor;
    return o;
}

Objekat& Sekcija::linija(const QString& ime, int x1, int y1, int x2, int y2) {
    Objekat& o = objekti.emplace_back();
    o.ime = ime;
    o.vrsta = VrstaObjekta::Linija;
    o.levo = x1;
    o.vrh = y1;
    // The end point is stored as an offset from the start: (100, 50) to (400, 50) gives sirina 300
    // and visina 0. A line drawn leftwards or upwards gets a negative value.
    o.sirina = x2 - x1;
    o.visina = y2 - y1;
    return o;
}

Objekat& Sekcija::okvir(const QString& ime, int levo, int vrh, int sirina, int visina) {
    Objekat& o = objekti.emplace_back();
    o.ime = ime;
    o.vrsta = VrstaObjekta::Okvir;
    o.levo = levo;
    o.vrh = vrh;
    o.sirina = sirina;
    o.visina = visina;
    return o;
}

Objekat& Sekcija::slika(const QString& ime, const QString& putanja, int levo, int vrh, int sirina,
                        int visina) {
    Objekat& o = okvir(ime, levo, vrh, sirina, visina);
    o.vrsta = VrstaObjekta::Slika;
    o.putanja = putanja;
    return o;
}

Objekat& Sekcija::slika(const QString& ime, const QImage& slika, int levo, int vrh, int sirina,
                        int visina) {
    Objekat& o = okvir(ime, levo, vrh, sirina, visina);
    o.vrsta = VrstaObjekta::Slika;
    o.slika = slika;
    return o;
}

// Takes its own copy of the layout, so later changes to izvestaj by the caller do not reach it.
// The empty RecordSet keeps podaci from being null until postaviPodatke brings the rows.
Objekat& Sekcija::podizvestaj(const QString& ime, int levo, int vrh, const Izvestaj& izvestaj) {
    Objekat& o = okvir(ime, levo, vrh, 0, 0);
    o.vrsta = VrstaObjekta::Podizvestaj;
    o.pod = std::make_shared<Podizvestaj>();
    o.pod->izvestaj = std::make_shared<Izvestaj>(izvestaj);
    o.pod->podaci = std::make_shared<RecordSet>();
    return o;
}

Objekat* Sekcija::objekatAkoPostoji(const QString& ime) { return poImenu(objekti, ime); }

Objekat* Sekcija::objekat(const QString& ime) {
    Objekat* o = objekatAkoPostoji(ime);
    // A section does not know its report, so the report's name is left empty and the miss is
    // recorded as "section.object".
    if (!o) promasaji::zabelezi(QString(), QStringLiteral("objekat"), this->ime + u'.' + ime);
    return o;
}

Sekcija& Izvestaj::dodajSekciju(const QString& ime, Oblast oblast, int visina, int grupa) {
    Sekcija& s = sekcije_.emplace_back();
    s.ime = ime;
    s.oblast = oblast;
    s.visina = visina;
    s.grupa = grupa;
    return s;
}

// The returned index, 0 for the first group, is what Sekcija::grupa and Zbir::grupa take. grupe_
// is a vector, so a reference got from grupa(i) must not be kept across another call of this
// method.
int Izvestaj::dodajGrupu(const QString& ime, const QString& izvor) {
    grupe_.push_back({ime, izvor});
    return int(grupe_.size()) - 1;
}

// A formula of the same name is replaced where it stands, keeping its position and its spelling,
// so a run can override one the layout declared.
void Izvestaj::formula(const QString& ime, Formula f) {
    for (auto& [n, postojeca] : formule_)
        if (n.compare(ime, Qt::CaseInsensitive) == 0) {
            postojeca = std::move(f);
            return;
        }
    formule_.emplace_back(ime, std::move(f));
}

// zbirovi_ is a vector: set fields such as zaFormule through the reference before adding the next
// total, which may move the elements.
Zbir& Izvestaj::zbir(const QString& ime, const QString& izvor, Operacija op, Opseg opseg,
                     int grupa) {
    return zbirovi_.emplace_back(Zbir{ime, izvor, op, opseg, grupa});
}

Sekcija* Izvestaj::sekcijaAkoPostoji(const QString& ime) { return poImenu(sekcije_, ime); }

Sekcija* Izvestaj::sekcija(const QString& ime) {
    Sekcija* s = sekcijaAkoPostoji(ime);
    if (!s) promasaji::zabelezi(this->ime, QStringLiteral("sekcija"), ime);
    return s;
}

// Sections are searched in the order they were added, so when two of them hold an object of the
// same name, the first one's is returned.
Objekat* Izvestaj::objekatAkoPostoji(const QString& ime) {
    for (Sekcija& s : sekcije_)
        if (Objekat* o = s.objekatAkoPostoji(ime)) return o;
    return nullptr;
}

Objekat* Izvestaj::objekat(const QString& ime) {
    Objekat* o = objekatAkoPostoji(ime);
    if (!o) promasaji::zabelezi(this->ime, QStringLiteral("objekat"), ime);
    return o;
}

bool Izvestaj::postaviPodatke(const QString& podizvestaj, const RecordSet& podaci) {
    Objekat* o = objekat(podizvestaj);
    // An object that exists but is no sub-layout has no pod and gives false without a record; a
    // missing name has already been recorded by objekat.
    if (!o || !o->pod) return false;
    // A copy of the layout shares nothing with this one from here on.
    o->pod = std::make_shared<Podizvestaj>(
        Podizvestaj{o->pod->izvestaj, std::make_shared<RecordSet>(podaci)});
    return true;
}

std::shared_ptr<StranicaModel> Izvestaj::slozi(const RecordSet& podaci) const {
    return std::make_shared<StranicaModel>(*this, podaci);
}

QString formatirajBroj(double broj, const QString& format) {
    return formatiranje::BrojSrpski(broj, format);
}

QString tekstVrednosti(const QVariant& v, const QString& format) {
    // A Null prints as nothing, not as 0.
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            // A whole number without a pattern skips the conversion to double, which would lose
            // digits above 2^53. With the pattern "#,##0" it goes on, and 1234567 becomes
            // "1.234.567".
            if (format.isEmpty() && v.typeId() != QMetaType::Double &&
                v.typeId() != QMetaType::Float)
                return v.toString();
            return formatirajBroj(v.toDouble(), format);
        case QMetaType::QDate:
            return v.toDate().toString(format.isEmpty() ? QStringLiteral("dd.MM.yyyy") : format);
        // Without a pattern the time of day is left out and the date alone is shown.
        case QMetaType::QDateTime:
            return v.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd.MM.yyyy")
                                                            : format);
        // Texts and the remaining types are shown as they convert to a string; format has no
        // effect on them.
        default:
            return v.toString();
    }
}

}  // namespace zorel::report
