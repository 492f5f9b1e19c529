// Names that code asked for by name and found nothing of: a layout's objects and sections, an
// object's property or method. The user sees what he saw before; the tests fail on any.
#pragma once
#include <QString>
#include <vector>

namespace zorel::promasaji {

struct Promasaj {
    QString gde;  // the layout or class asked, or the run's name (Opseg) when it has none
    QString sta;  // "objekat", "sekcija", "svojstvo", "metod"
    QString ime;
};

void zabelezi(const QString& gde, const QString& sta, const QString& ime);
std::vector<Promasaj> svi();
void ocisti();
// One line per miss: "gde: sta ime".
QString opis();

// The run's name for the misses of its span (nested: the innermost).
class Opseg {
  public:
    explicit Opseg(const QString& ime);
    ~Opseg();
    Opseg(const Opseg&) = delete;
    Opseg& operator=(const Opseg&) = delete;
};
QString tekuciOpseg();

// Within its span misses are not recorded (a test that asks for a missing name on purpose).
class Ocekivani {
  public:
    Ocekivani();
    ~Ocekivani();
    Ocekivani(const Ocekivani&) = delete;
    Ocekivani& operator=(const Ocekivani&) = delete;
};

}  // namespace zorel::promasaji
