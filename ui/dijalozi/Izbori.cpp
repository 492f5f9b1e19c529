#include "ui/dijalozi/Izbori.h"

#include "core/Modalno.h"
#include "ui/dijalozi/Izb_Broj.h"
#include "ui/dijalozi/Izb_Dana.h"
#include "ui/dijalozi/Izb_Fajla.h"
#include "ui/dijalozi/Izb_Godine.h"
#include "ui/dijalozi/Izb_Opcije.h"
#include "ui/dijalozi/Izb_Word.h"

#include <QApplication>

namespace zorel::izbori {
namespace {

template <class Forma, class Stanje>
void prikazi(Stanje& s) {
    Forma f(s, QApplication::activeWindow());
    Modalno::PrikaziModalno(&f);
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

void Prikazi(Dana& s) { prikazi<Izb_Dana>(s); }
void Prikazi(Godine& s) { prikazi<Izb_Godine>(s); }
void Prikazi(Broj& s) { prikazi<Izb_Broj>(s); }
void Prikazi(Opcije& s) { prikazi<Izb_Opcije>(s); }
void Prikazi(OpcijeChk& s) { prikazi<Izb_Opcije_Chk>(s); }
void Prikazi(Fajla& s) { prikazi<Izb_Fajla>(s); }
void Prikazi(FajlaNovog& s) { prikazi<Izb_Fajla_Novog>(s); }

void PrikaziWord() {
    Izb_Word f(QApplication::activeWindow());
    Modalno::PrikaziModalno(&f);
}

QString IzaberiFajl(bool novi, const QString& folder, const QString& nastavak) {
    if (novi) {
        FajlaNovog& s = fajlaNovog();
        s.strIniPath = folder;
        s.strNastavak = nastavak;
        s.Path.clear();
        Prikazi(s);
        return s.Path;
    }
    Fajla& s = fajla();
    s.IniPath = folder;
    QString n = nastavak;
    n.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
    s.strNastavak = n.isEmpty() ? QStringLiteral("*.*") : QStringLiteral("*.") + n;
    Prikazi(s);
    return s.blnIzbor ? s.Path : QString();
}

}  // namespace zorel::izbori
