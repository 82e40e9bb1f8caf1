file(REMOVE_RECURSE
  "../bin/translation/Arabic.qm"
  "../bin/translation/Czech.qm"
  "../bin/translation/English.qm"
  "../bin/translation/French.qm"
  "../bin/translation/German.qm"
  "../bin/translation/Italian.qm"
  "../bin/translation/Japanese.qm"
  "../bin/translation/Korean.qm"
  "../bin/translation/Polish.qm"
  "../bin/translation/Portugal.qm"
  "../bin/translation/Russian.qm"
  "../bin/translation/Spanish.qm"
  "../bin/translation/Ukrainian.qm"
  "../bin/translation/Zh_SM.qm"
  "../bin/translation/Zh_TR.qm"
  "CMakeFiles/zeblin_translations"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin_translations.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
