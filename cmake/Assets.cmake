# The programs look for this folder beside themselves. Each builder does only the work that is out of date.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
set(ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
file(CREATE_LINK ${ASSET_SOURCE}/levels ${ASSET_OUTPUT}/levels SYMBOLIC)
file(CREATE_LINK ${ASSET_SOURCE}/text ${ASSET_OUTPUT}/text SYMBOLIC)

add_custom_target(art
  COMMAND Python3::Interpreter ${ASSET_TOOLS}/build_art.py ${ASSET_SOURCE}/art ${ASSET_OUTPUT}/art
  COMMENT "Drawing the art")

file(GLOB_RECURSE PROMOTION_SOURCES CONFIGURE_DEPENDS ${ASSET_SOURCE}/promotion/*)
add_custom_command(OUTPUT ${ASSET_OUTPUT}/promotion/V2/GameAndroid.xml
  COMMAND Python3::Interpreter -B ${ASSET_TOOLS}/build_promotion.py
    ${ASSET_SOURCE}/promotion ${ASSET_SOURCE}/art/palette.svg ${ASSET_OUTPUT}/promotion
  DEPENDS ${PROMOTION_SOURCES} ${ASSET_SOURCE}/art/palette.svg ${ASSET_TOOLS}/build_promotion.py
  COMMENT "Drawing the promoted apps")
add_custom_target(promotion DEPENDS ${ASSET_OUTPUT}/promotion/V2/GameAndroid.xml)

# Music is scored and effects are recipes; both are played into Ogg files by the General MIDI font and sox.
set(SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2 CACHE FILEPATH "The General MIDI sound font that plays the scores")
set(SOUND_TUNES LoginBGM mapBg mainBGM gameBGM)
add_custom_target(sounds
  COMMAND Python3::Interpreter -B ${ASSET_TOOLS}/build_sounds.py ${ASSET_SOURCE}/sounds ${ASSET_OUTPUT}/Sounds
    --font ${SOUND_FONT}
  COMMENT "Playing the sounds")

add_custom_target(assets ALL DEPENDS art promotion sounds)

function(popcomb_font name file)
  find_file(FONT_${file} ${file} PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus truetype/wqy REQUIRED)
  file(MAKE_DIRECTORY ${ASSET_OUTPUT}/fonts)
  file(CREATE_LINK ${FONT_${file}} ${ASSET_OUTPUT}/fonts/${name} SYMBOLIC)
endfunction()

popcomb_font(black.otf Mplus2-Black.otf)
popcomb_font(extra_bold.otf Mplus2-ExtraBold.otf)
popcomb_font(fallback.ttc wqy-microhei.ttc)
