-- @verzija 1
-- The cash paid into (a withdrawal: a negative amount paid in) and out of a register, per firm.
CREATE TABLE Kasa (
    Ksa_Id @ID@,
    Kom_Id INTEGER NOT NULL,
    Kas_Id INTEGER NOT NULL,
    Ksa_Datum DATETIME NOT NULL,
    Ksa_Uplata DOUBLE PRECISION DEFAULT 0,
    Ksa_Isplata DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Kasa_Kas ON Kasa (Kom_Id, Kas_Id, Ksa_Datum);
-- The article codes a register's fiscal device knows, per register and article code.
CREATE TABLE Sifre_Na_Kasi (
    Snk_Id @ID@,
    Kas_Id INTEGER NOT NULL,
    Rob_Sifra VARCHAR(5) NOT NULL,
    Snk_Sifra VARCHAR(5) NOT NULL
);
CREATE UNIQUE INDEX UX_Sifre_Na_Kasi ON Sifre_Na_Kasi (Kas_Id, Rob_Sifra);
