target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Ground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shelter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SupplyPoint.cpp)
