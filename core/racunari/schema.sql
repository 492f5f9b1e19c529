-- @verzija 1
-- The databases the program can reach: business units' servers, head office, transfer server
-- and the remote site (one list for every firm).
CREATE TABLE Racunari (
    Rac_Id @ID@,
    Rac_NAZIV VARCHAR(50),
    Rac_Server LOGICKI,
    Rac_ConnectionString VARCHAR(500),
    Rac_IP VARCHAR(30),
    Pl_Id INTEGER NOT NULL REFERENCES Pravna_Lica,
    Pj_Id INTEGER REFERENCES Poslovne_Jedinice
);
