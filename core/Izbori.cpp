#include "core/Izbori.h"

#include "data/Sesija.h"

#include <utility>

namespace zorel::izbori {
namespace {

Prikaz*& prikazIzbora() {
    static Prikaz* p = nullptr;
    return p;
}

template <class Stanje>
void prikaziIzbor(Stanje& s) {
    if (Prikaz* p = prikazIzbora()) p->prikazi(s);
}

}  // namespace

QString& Opcije::naziv(int i) {
    QString* n[] = {&strNaziv1, &strNaziv2, &strNaziv3, &strNaziv4, &strNaziv5};
    return *n[i];
}

QString& OpcijeChk::naziv(int i) {
    QString* n[] = {&strNaziv1, &strNaziv2, &strNaziv3, &strNaziv4, &strNaziv5};
    return *n[i];
}

bool& OpcijeChk::opcija(int i) {
    bool* o[] = {&blnOpcija1, &blnOpcija2, &blnOpcija3, &blnOpcija4, &blnOpcija5};
    return *o[i];
}

Dana& dana() {
    static Dana s;
    return s;
}
Godine& godine() {
    static Godine s;
    return s;
}
Broj& broj() {
    static Broj s;
    return s;
}
Opcije& opcije() {
    static Opcije s;
    return s;
}
OpcijeChk& opcijeChk() {
    static OpcijeChk s;
    return s;
}
Fajla& fajla() {
    static Fajla s;
    return s;
}
FajlaNovog& fajlaNovog() {
    static FajlaNovog s;
    return s;
}

void Prikazi(Dana& s) { prikaziIzbor(s); }
void Prikazi(Godine& s) { prikaziIzbor(s); }
void Prikazi(Broj& s) { prikaziIzbor(s); }
double Razlika() {
    Broj& b = broj();
    b.strLabela = QStringLiteral("Razlika:");
    b.dblBroj = 0;
    Prikazi(b);
    return b.dblBroj;
}
void Prikazi(Opcije& s) { prikaziIzbor(s); }
void Prikazi(OpcijeChk& s) { prikaziIzbor(s); }
void Prikazi(Fajla& s) { prikaziIzbor(s); }
void Prikazi(FajlaNovog& s) { prikaziIzbor(s); }

QString IzaberiPostojeciFajl(const QString& folder, const QString& nastavak) {
    Fajla& f = fajla();
    if (!folder.isNull()) f.IniPath = folder;
    f.strNastavak = nastavak;
    f.Path.clear();
    f.blnIzbor = false;
    Prikazi(f);
    return f.blnIzbor ? f.Path.trimmed() : QString();
}

QString IzaberiAccessFajl() {
    Fajla& f = fajla();
    f.IniPath = sesija().strAccessPath;
    f.strNastavak = QStringLiteral("*.mdb");
    f.Path.clear();
    Prikazi(f);
    return f.Path.endsWith(QLatin1String("MDB"), Qt::CaseInsensitive) ? f.Path : QString();
}

Prikaz* postaviPrikaz(Prikaz* p) { return std::exchange(prikazIzbora(), p); }
Prikaz* trenutniPrikaz() { return prikazIzbora(); }

}  // namespace zorel::izbori
