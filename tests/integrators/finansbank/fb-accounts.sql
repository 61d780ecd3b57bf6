-- Company 1 sends through a FINANSBANK account pair, e-invoices and e-archive invoices; each account names
-- the service description that the test integrator serves ({URL} is its address). Every other account is
-- switched off.
UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0, SENDINGTIME = 0;

INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (41, 1, 'EFB', 6, 'FinansBank e-Fatura hesabı', 1, 'ERP&<01>', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', 'urn:mail:defaultpk@anadolugida.com.tr', 'anadolu&<fb>',
    'Fb&<Gizli>''Parola', '{URL}/fb/connector?wsdl', '', '2024-01-01 00:00:00', NULL, NULL, 1, 0, NULL, 0, 0);
INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (42, 1, 'EFB_eArsiv', 6, 'FinansBank e-Arşiv hesabı', 1, 'ERP&<01>', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', '', 'anadolu&<fb>', 'Fb&<Gizli>''Parola',
    '{URL}/fb/earsiv?wsdl', '', '2024-01-01 00:00:00', '2024-01-01 00:00:00', NULL, 1, 1, NULL, 0, 0);
