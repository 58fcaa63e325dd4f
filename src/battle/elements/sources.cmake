target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Crown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Element.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElemManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shelter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SupplyPoint.cpp)
