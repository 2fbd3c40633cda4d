certaliv_test(test_setari SOURCES test_setari.cpp LIBS settings)
certaliv_test(test_configurare_diploma SOURCES test_configurare_diploma.cpp
    LIBS settings app app_cil test_program_temporar test_date_certificat test_masura_pdf)
